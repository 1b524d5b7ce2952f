// Particles and blob shadows: small shapes that fade towards their rim. Colours are already lit and premultiplied.
#include "frame.glsl"

VARYING vec2 fromCenter;
flat VARYING vec4 shade;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 rim;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    fromCenter = rim;
    shade = color * (1.0 - fogAt(distance(position, eye)));
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main() {
    float inside = max(1.0 - dot(fromCenter, fromCenter), 0.0);
    pixel = shade * inside * inside * (3.0 - 2.0 * inside);
}
#endif
