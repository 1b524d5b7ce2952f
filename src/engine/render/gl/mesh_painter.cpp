/*
 * Collects draws, sorts them, and issues instanced calls for each run that shares an order, a pass
 * and a mesh. Queue only appends; Submit sorts the entries, uploads their instances in the same
 * sequence and rewinds a cursor. DrawUpTo moves that cursor forward, so calls with rising orders
 * work through the list in stretches. Upload has to run before a new mesh is drawn, since Draw
 * looks it up in the table that Upload fills.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/graphics.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr GLuint firstInstanceAttribute = 4;

} // namespace

MeshPainter::DeviceMesh::DeviceMesh(const Mesh& mesh) : source(mesh) {
    using Vertex = Mesh::Vertex;
    // Bound first, because the vertex array records both the index buffer and the attribute set-up
    // that follow.
    glBindVertexArray(layout);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.Indices(), GL_STATIC_DRAW);
    Gl::Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::Attribute(2, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, swayAndGlow));
    // Attributes 4 to 7 advance once per instance. Draw sets their pointers, as those differ from
    // run to run.
    for (GLuint attribute = 0; attribute < 4; ++attribute) glVertexAttribDivisor(firstInstanceAttribute + attribute, 1);
}

void MeshPainter::Upload() {
    bool swept = false;
    Graphics::Instance().newMeshes.TakeEach([&](const Mesh& mesh) {
        // First, since a new mesh may lie where an old one did.
        if (!std::exchange(swept, true)) std::erase_if(meshes, [](const auto& entry) { return !entry.second.source; });
        // A mesh that is already in the table keeps its copy, and nothing is uploaded again.
        meshes.try_emplace(&mesh, mesh);
    });
}

void MeshPainter::Queue(int order, const Pass& pass, const Mesh& mesh, const Transform& pose, Color tint) {
    const Quat& turn = pose.rotation;
    // Only the addresses of the pass and the mesh are kept, so both must live until the entry has
    // been drawn.
    queue.push_back({order, &pass, &mesh, {pose.position, {turn.x, turn.y, turn.z, turn.w}, pose.scale, tint}});
}

void MeshPainter::Submit() {
    submitted.swap(queue);
    queue.clear();
    // Sorting by address gives no meaningful order among passes or meshes, but it puts equal ones
    // side by side, which DrawUpTo needs to batch them.
    std::ranges::sort(submitted, {},
                      [](const Entry& entry) { return std::tuple(entry.order, entry.pass, entry.mesh); });
    instances.resize(submitted.size());
    std::ranges::transform(submitted, instances.begin(), &Entry::instance);
    Gl::Fill<Instance>(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    drawn = 0;
}

std::size_t MeshPainter::DrawUpTo(int order) {
    // Draw's attribute pointers read from this buffer. Binding another vertex array leaves the
    // array buffer binding alone, so once is enough.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    std::size_t triangles = 0;
    // With orders 0, 0, 1, 3, a call with 1 draws three entries and leaves the cursor at the
    // fourth for a later call.
    for (const Pass* current = nullptr; drawn < submitted.size() && submitted[drawn].order <= order;) {
        const std::size_t first = drawn;
        const Entry& entry = submitted[first];
        while (drawn < submitted.size() && submitted[drawn].mesh == entry.mesh && submitted[drawn].pass == entry.pass &&
               submitted[drawn].order == entry.order)
            ++drawn;
        if (std::exchange(current, entry.pass) != entry.pass) current->Begin();
        Draw(*entry.mesh, first, drawn - first);
        triangles += entry.mesh->TriangleCount() * (drawn - first);
    }
    return triangles;
}

void MeshPainter::Draw(const Mesh& mesh, std::size_t firstInstance, std::size_t count) const {
    glBindVertexArray(meshes.at(&mesh).layout);
    // OpenGL ES 3.0 has no first-instance argument, so the pointers themselves are moved to where
    // the run starts.
    const std::size_t start = firstInstance * sizeof(Instance);
    Gl::Attribute(firstInstanceAttribute, 3, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, origin));
    Gl::Attribute(firstInstanceAttribute + 1, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, rotation));
    Gl::Attribute(firstInstanceAttribute + 2, 3, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, scale));
    Gl::Attribute(firstInstanceAttribute + 3, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, tint));

    const auto drawIndices = [count](std::size_t from, std::size_t to, bool oneSided) {
        if (from == to) return;
        Gl::SetEnabled(GL_CULL_FACE, oneSided);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_SHORT,
                                Gl::Offset(from * sizeof(std::uint16_t)), static_cast<GLsizei>(count));
    };
    drawIndices(0, mesh.OneSidedIndexCount(), true);
    // One-sided indices lie at the front of the list, and the rest are drawn with culling off.
    drawIndices(mesh.OneSidedIndexCount(), mesh.Indices().size(), false);
}

} // namespace Tolvan
