// The interface. Positions are in pixels, and colours are already multiplied by their opacity.
VARYING vec4 tint;
#ifdef TEXTURED
VARYING vec2 place;
#endif

#ifdef VERTEX
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    tint = color;
#ifdef TEXTURED
    place = uv;
#endif
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D image;
out vec4 result;

void main() {
#ifdef TEXTURED
    result = tint * texture(image, place);
#else
    result = tint;
#endif
}
#endif
