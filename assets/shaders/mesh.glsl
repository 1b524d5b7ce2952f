// A lit mesh.
#include "surface.glsl"

#ifdef VERTEX
#include "instance.glsl"

void main() {
    lightSurface(placeInWorld(), normalize(rotated(normal.xyz / scale)), color * tint, swayAndGlow.y, normal.w, 1.0);
}
#endif
