// The sky and the sun, on one triangle that covers the picture behind everything else.
#include "frame.glsl"

VARYING vec3 sight;

#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    mat3 toPicture = mat3(viewProjection[0].xyw, viewProjection[1].xyw, viewProjection[2].xyw);
    sight = inverse(toPicture) * vec3(corner, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
    vec3 direction = normalize(sight);
    float fromSun = 1.0 - dot(direction, toSun);
    float halo = 0.0007 / (fromSun + 0.0007);
    float disc = clamp((halo - 0.5) * 30.0, 0.0, 1.0);
    float risen = clamp(direction.y * 150.0, 0.0, 1.0);
    pixel = vec4(skyTowards(direction) + (vec3(1.0, 0.8, 0.5) * halo * 0.5 + vec3(0.5, 0.5, 0.35) * disc) * risen, 1.0);
}
#endif
