// One tile of the ground. Every tile is the same grid, which reads its heights and colours from the terrain's textures.
#include "surface.glsl"

#ifdef VERTEX
// A point of the grid, and the steps from it to the two other corners whose slope its triangle has.
layout(location = 0) in vec2 point;
layout(location = 1) in vec4 slopeCorners;
layout(location = 2) in vec3 originAndStride;
// Of the tiles to the west, east, south and north, where they are coarser.
layout(location = 3) in vec4 neighbourStrides;

uniform highp sampler2D heights;
uniform mediump sampler2D colors;
uniform float cellSize;

const float tileCells = 16.0;

float heightAt(vec2 onField) {
    return texelFetch(heights, ivec2(onField), 0).r;
}

void main() {
    float stride = originAndStride.z;
    vec2 own = originAndStride.xy + point * stride;

    // Along an edge, only the points that the neighbour has too are used, so that no crack opens.
    vec2 grain = vec2(point.y == 0.0 ? neighbourStrides.z : point.y == tileCells ? neighbourStrides.w : stride,
                      point.x == 0.0 ? neighbourStrides.x : point.x == tileCells ? neighbourStrides.y : stride);
    vec2 onField = floor(own / grain) * grain;

    float height = heightAt(own);
    vec2 a = slopeCorners.xy * stride;
    vec2 b = slopeCorners.zw * stride;
    vec3 normal = normalize(cross(vec3(a.x * cellSize, heightAt(own + a) - height, a.y * cellSize),
                                  vec3(b.x * cellSize, heightAt(own + b) - height, b.y * cellSize)));

    uvec2 seed = uvec2(own * 3.0 + a + b + 64.0);
    uint noise = (seed.x * 73856093u ^ seed.y * 19349663u) * 2654435761u;
    float faceShade = 0.968 + 0.064 * float(noise >> 24) / 255.0;

    vec3 place = vec3(onField.x * cellSize, heightAt(onField), onField.y * cellSize);
    lightSurface(place, normal, texelFetch(colors, ivec2(onField), 0), 0.0, 0.0, faceShade);
}
#endif
