// A sheet of water. RIPPLING and SPARKLING each add to it.
#include "frame.glsl"

VARYING vec3 sight;

// West, south, east and north, in metres.
uniform vec4 edges;
uniform float level;

#ifdef VERTEX
// From the eye, in metres.
layout(location = 0) in vec2 point;

void main() {
    vec2 onMap = clamp(eye.xz + point, edges.xy, edges.zw);
    vec3 place = vec3(onMap.x, level, onMap.y);
    sight = place - eye;
    gl_Position = viewProjection * vec4(place, 1.0);
}
#endif

#ifdef FRAGMENT
uniform mediump sampler2D groundHeights;
// Two slopes, and a net of bright lines.
uniform mediump sampler2D ripples;
// From metres to the texture of heights: a factor and a sum.
uniform vec2 groundMapping;
uniform vec2 rippleOffset;
uniform vec3 shallowColor;
uniform vec3 deepColor;
uniform float opaqueDepth;
uniform float surf;

out vec4 pixel;

void main() {
    vec2 onMap = eye.xz + sight.xz;
    float range = length(sight);
    vec3 direction = sight / range;
    float depth = level - textureLod(groundHeights, onMap * groundMapping.x + groundMapping.y, 0.0).r;
    float deepness = clamp(depth / opaqueDepth, 0.0, 1.0);
    float nearness = 1.0 / (1.0 + range * 0.012);

    vec3 ripple = vec3(0.0);
#ifdef RIPPLING
    ripple = texture(ripples, onMap / 24.0 + rippleOffset).rgb - vec3(0.5, 0.5, 0.0);
#endif
#ifdef SPARKLING
    vec3 crossing = texture(ripples, onMap.yx / 15.0 - rippleOffset * 1.3).rgb - vec3(0.5, 0.5, 0.0);
    ripple = vec3((ripple.xy + crossing.yx) * 0.7, ripple.z * crossing.z * 1.6 + (ripple.z + crossing.z) * 0.2);
#endif

    vec3 light = skyFill + lightColor * (0.25 + 0.75 * toLight.y);
    vec3 body = mix(shallowColor, deepColor, deepness * (2.0 - deepness)) * (1.0 + ripple.x * 0.22);
    body += ripple.z * (1.0 - deepness) * nearness * 0.3;
    float opacity = 1.0 - 0.62 * (1.0 - deepness) * (1.0 - deepness);

    vec3 mirrored = vec3(direction.x + ripple.x * 0.3, abs(direction.y) + abs(ripple.y * 0.5 + 0.1) * nearness,
                         direction.z + ripple.y * 0.3);
    mirrored = normalize(mirrored);
    float grazing = max(1.0 - mirrored.y * 1.6, 0.0);
    float mirror = 0.05 + 0.5 * grazing * grazing * grazing;
    vec3 water = mix(body * light, skyTowards(mirrored), mirror);
    opacity = mix(opacity, 1.0, mirror);

    float glint = 0.0016 / (1.0016 - dot(mirrored, toLight));
#ifdef SPARKLING
    glint = glint * 0.8 + clamp((glint - 0.3) * 8.0, 0.0, 1.0);
#endif
    // Close by, one glint would be a white blot.
    water += lightColor * glint * clamp(range * 0.05 - 0.1, 0.08, 1.0);

    // A pale rim that laps up and down, and on the sea lines of foam that roll in.
    float lap = depth + ripple.x * 0.12 - 0.035 * (1.0 + sin(time * 1.2566)) * surf;
    float foam = clamp((0.1 - lap) * 28.0, 0.0, 1.0) * (0.25 + 0.55 * surf);
#ifdef RIPPLING
    float roll = fract(lap * 2.2 + time * 0.2 + ripple.y * 0.35);
    foam = max(foam, clamp(min(roll * 30.0, 1.0 - roll * 5.0), 0.0, 1.0) * clamp(0.85 - lap * 1.1, 0.0, 1.0) * surf * nearness);
#endif
    water = mix(water, light * 0.9 + 0.06, foam);
    opacity = max(opacity, foam) * clamp(lap * 40.0, 0.0, 1.0);

    float fog = max(fogAt(range * 0.6), range * range / 5.8e6);
    pixel = vec4(mix(water, horizonTowards(direction), min(fog, 1.0)), 1.0) * opacity;
}
#endif
