// What every shader of the world knows about the picture being drawn. It mirrors FrameBlock.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec3 eye;
    float time;
    vec3 toLight;
    float fogDensity;
    vec3 lightColor;
    float sunGlowWidth;
    vec3 toSun;
    vec3 skyFill;
    vec3 groundFill;
    vec3 fogColor;
    vec3 zenithColor;
    vec3 sunGlowColor;
    // Where each lamp is, and 1 over its range squared.
    vec4 lampPlaces[4];
    vec3 lampColors[4];
};

float fogAt(float range) {
    float depth = range * fogDensity;
    return 1.0 - exp(-depth * (0.45 + 0.55 * depth));
}

// 1 towards the sun, and 0 far from it.
float sunGlow(vec3 direction) {
    return sunGlowWidth / (sunGlowWidth + 1.0 - dot(direction, toSun)) - sunGlowWidth / (sunGlowWidth + 2.0);
}

vec3 horizonTowards(vec3 direction) {
    return fogColor + sunGlowColor * sunGlow(direction);
}

vec3 skyTowards(vec3 direction) {
    float height = max(direction.y, 0.0);
    float clearness = 1.3 * height / (height + 0.3);
    return mix(fogColor, zenithColor, clearness) + sunGlowColor * sunGlow(direction) * (1.0 - 0.55 * clearness);
}
