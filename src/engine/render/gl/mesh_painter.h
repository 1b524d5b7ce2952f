// Keeps the device's copy of every mesh, and draws all that share a pass and a mesh at once.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/gl/pass.h"
#include "engine/render/mesh.h"

#include <unordered_map>

namespace Tolvan {

class MeshPainter {
public:
    // Copies the meshes that are new, and frees those that are gone.
    void Upload();

    // The queue is drawn in the order of these numbers, a stretch at a time.
    void Queue(int order, const Pass& pass, const Mesh& mesh, const Transform& pose, Color tint);
    void Submit();

    // Of what was submitted and is not drawn yet. Gives the number of triangles.
    std::size_t DrawUpTo(int order);

private:
    struct DeviceMesh {
        explicit DeviceMesh(const Mesh& mesh);

        Ref<const Mesh> source;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        Gl::VertexArray layout;
    };

    struct Instance {
        Vec3 origin;
        glm::vec4 rotation;
        Vec3 scale;
        Color tint;
    };

    struct Entry {
        int order;
        const Pass* pass;
        const Mesh* mesh;
        Instance instance;
    };

    void Draw(const Mesh& mesh, std::size_t firstInstance, std::size_t count) const;

    std::unordered_map<const Mesh*, DeviceMesh> meshes;
    std::vector<Entry> queue;
    std::vector<Entry> submitted;
    std::vector<Instance> instances;
    std::size_t drawn = 0;
    Gl::Buffer instanceBuffer;
};

} // namespace Tolvan
