// A mesh that is not lit as a surface: as a GLOW, a STAR, a CLOUD, an OUTLINE, or else only for its depth.
#include "frame.glsl"

#if defined(GLOW) || defined(STAR) || defined(OUTLINE)
#define COLORED
VARYING vec4 shade;
#elif defined(CLOUD)
#define COLORED
flat VARYING vec3 light;
VARYING vec4 shade;
#endif

#ifdef VERTEX
#include "instance.glsl"

void main() {
    vec3 place = placeInWorld();
    vec4 own = color * tint;
#if defined(STAR) || defined(CLOUD)
    vec3 direction = normalize(place);
    place += eye;
#endif
    gl_Position = viewProjection * vec4(place, 1.0);

#if defined(GLOW)
    shade = vec4(own.rgb * own.a * (1.0 - fogAt(distance(place, eye))), 0.0);
#elif defined(STAR)
    shade = vec4(own.rgb, 1.0) * own.a * clamp(direction.y * 7.0, 0.0, 1.0) * clamp(-toSun.y * 5.0 - 0.15, 0.0, 1.0);
#elif defined(CLOUD)
    vec3 facing = normalize(rotated(normal.xyz / scale));
    float solidity = clamp(direction.y * 4.5 + 0.15, 0.0, 0.92) * own.a;
    vec3 shadowSide = mix(skyFill * 1.15, fogColor, 0.5) + sunGlowColor * sunGlow(direction) * 0.6;
    light = own.rgb * (shadowSide + lightColor * (0.3 + 0.25 * dot(facing, toLight) + 0.1 * facing.y));
    shade = vec4(skyTowards(direction), solidity);
#elif defined(OUTLINE)
    // The tint's alpha is the angle at which this copy is pushed aside.
    vec2 push = vec2(cos(tint.a), sin(tint.a)) * 0.008;
    float aspect = length(vec3(viewProjection[0].x, viewProjection[1].x, viewProjection[2].x)) /
                   length(vec3(viewProjection[0].y, viewProjection[1].y, viewProjection[2].y));
    gl_Position.xy += push * vec2(aspect, 1.0) * gl_Position.w;
    shade = vec4(tint.rgb, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
#ifdef COLORED
out vec4 pixel;
#endif

void main() {
#if defined(CLOUD)
    pixel = vec4(mix(shade.rgb, light, shade.a), 1.0);
#elif defined(COLORED)
    pixel = shade;
#endif
}
#endif
