// How meshes and the ground are lit. All that can be is worked out once for a face, because without a graphics
// processor every step for a pixel counts. SHADOWED and LAMPLIT add what cannot.
#include "frame.glsl"

VARYING vec3 albedo;
VARYING float fog;
flat VARYING vec3 shadeLight;
flat VARYING vec3 sunLight;
flat VARYING vec3 haze;
#ifdef TRANSLUCENT
VARYING float opacity;
#endif
#ifdef SHADOWED
VARYING vec3 shadowPlace;
#endif
#ifdef LAMPLIT
VARYING vec3 worldPlace;
flat VARYING vec3 faceNormal;
#endif

#ifdef VERTEX
// A thin face is lit from both sides, as a leaf is.
void lightSurface(vec3 place, vec3 normal, vec4 color, float glow, float thin, float faceShade) {
    gl_Position = viewProjection * vec4(place, 1.0);
    vec3 sight = place - eye;
    float range = length(sight);
    fog = fogAt(range) * (1.0 - 0.6 * glow);
    haze = horizonTowards(sight / range);
    // Colours fade by night, or sand under a blue moon would be grey, and leaves black.
    float night = clamp(-toSun.y * 4.0, 0.0, 1.0) * (1.0 - glow);
    albedo = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15)) * 0.85 + 0.12), night * 0.5);

    float facing = dot(normal, toLight);
    float sunShare = mix(max(facing * 0.9 + 0.1, 0.0), 0.3 + 0.7 * abs(facing), thin);
    float skyShare = mix(normal.y, abs(normal.y), thin) * 0.5 + 0.5;
    // Sides that the sun misses would otherwise all be the same.
    float modelling = 1.0 + 0.09 * normal.x + 0.05 * normal.z;
    shadeLight = mix(mix(groundFill, skyFill, skyShare) * modelling * faceShade, vec3(1.0), glow);
    sunLight = lightColor * sunShare * faceShade * (1.0 - glow);
#ifdef TRANSLUCENT
    opacity = color.a;
#endif
#ifdef SHADOWED
    shadowPlace = (worldToShadow * vec4(place + toLight * 0.25, 1.0)).xyz;
#endif
#ifdef LAMPLIT
    worldPlace = place;
    faceNormal = normal * (1.0 - thin);
#endif
}
#endif

#ifdef FRAGMENT
uniform mediump sampler2DShadow shadowMap;
out vec4 pixel;

void main() {
    float sunShare = 1.0;
#ifdef SHADOWED
    vec2 fromCenter = shadowPlace.xy * 2.0 - 1.0;
    sunShare = max(texture(shadowMap, shadowPlace), min(dot(fromCenter, fromCenter) * 2.5 - 1.5, 1.0));
#endif
    vec3 light = shadeLight + sunLight * sunShare;
#ifdef LAMPLIT
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - worldPlace;
        float rangeSquared = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - rangeSquared * lampPlaces[i].w, 0.0);
        float facing = dot(faceNormal, toLamp) * inversesqrt(rangeSquared);
        lamps += lampColors[i] * (reach * reach * reach * clamp(facing * 0.6 + 0.5, 0.0, 1.0));
    }
    light += lamps;
#endif
    pixel = vec4(mix(albedo * light, haze, fog), 1.0);
#ifdef TRANSLUCENT
    pixel *= opacity;
#endif
}
#endif
