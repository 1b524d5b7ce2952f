// A vertex of a mesh, and where this copy of the mesh stands. It mirrors Mesh::Vertex and MeshInstance.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
// With 1 in w for a thin face.
layout(location = 2) in vec4 normal;
layout(location = 3) in vec2 swayAndGlow;
layout(location = 4) in vec3 origin;
layout(location = 5) in vec4 rotation;
layout(location = 6) in vec3 scale;
layout(location = 7) in vec4 tint;

vec3 rotated(vec3 v) {
    return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v);
}

// Like a sine with a period of 1, and cheaper.
vec2 wave(vec2 phase) {
    vec2 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

vec3 placeInWorld() {
    vec3 place = origin + rotated(position * scale);
    vec2 wind = wave(time * vec2(0.25, 0.4) + (place.x + place.z) * vec2(0.04, 0.11));
    return place + vec3(wind.x * 0.8 + wind.y * 0.2, wind.y * 0.3, wind.x * 0.3 - wind.y * 0.3) * swayAndGlow.x;
}
