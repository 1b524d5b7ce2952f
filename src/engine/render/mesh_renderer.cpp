/*
 * Keeps the enabled renderers in a grid of squares and one loose cell, so that whole squares can
 * be passed over. Enabling or moving a renderer only notes it in `moved`; FileMoved later finds
 * its sphere and its cell. Each renderer remembers its place in both lists, so that it can be
 * taken out without a search. FileMoved has to run before All is read, or what has moved is still
 * in its old cell or in none.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/node.h"

namespace Tolvan {

namespace {

// A square of this side, in metres, holds about as many meshes as a picture can afford to weigh one by one.
constexpr float cellSide = 64;
constexpr std::size_t cellsPerSide = 32;
// The grid's south-west corner: the island and a wide margin of sea.
constexpr Vec2 gridCorner{-512, -512};
constexpr std::size_t looseCell = cellsPerSide * cellsPerSide;

std::vector<MeshCells::Cell> cells = [] {
    std::vector<MeshCells::Cell> made(looseCell + 1);
    made.back().isLoose = true;
    return made;
}();
std::vector<MeshRenderer*> moved;

std::size_t CellFor(const MeshRenderer& renderer, const Sphere& sphere) {
    const bool isInSky = renderer.shading == Shading::Star || renderer.shading == Shading::Cloud;
    // Written as a negation so that a radius that is not a number goes to the loose cell too.
    if (isInSky || !(sphere.radius < cellSide)) return looseCell;
    const Vec2 onGrid = (OnMap(sphere.center) - gridCorner) / cellSide;
    constexpr auto side = static_cast<float>(cellsPerSide);
    // So written that a place that is not a number falls outside too.
    const bool isInside = onGrid.x >= 0 && onGrid.y >= 0 && onGrid.x < side && onGrid.y < side;
    if (!isInside) return looseCell;
    // Row by row: (0, 100) on the map is 8 squares along and 9.56 up, so cell 9 * 32 + 8 = 296.
    return static_cast<std::size_t>(onGrid.y) * cellsPerSide + static_cast<std::size_t>(onGrid.x);
}

} // namespace

void MeshRenderer::Enabled() {
    Listed::Enabled();
    // A clone has the original's.
    sphereIsKnown = false;
    // Copied places would point at the original's entries, and MarkMoved would return early on
    // them.
    cell = nowhere;
    placeInMoved = nowhere;
    isListed = true;
    MeshCells::MarkMoved(*this);
}

void MeshRenderer::Disabled() {
    Listed::Disabled();
    MeshCells::Forget(*this);
    isListed = false;
}

void MeshRenderer::Moved() {
    sphereIsKnown = false;
    // The lists hold plain pointers, so a disabled renderer must stay out of them; Enabled marks
    // it afresh.
    if (isListed) MeshCells::MarkMoved(*this);
}

std::span<const MeshCells::Cell> MeshCells::All() {
    return cells;
}

void MeshCells::FileMoved() {
    for (MeshRenderer* renderer : moved) {
        renderer->placeInMoved = MeshRenderer::nowhere;
        const Sphere& sphere = renderer->WorldSphere();
        const std::size_t target = CellFor(*renderer, sphere);
        if (target != renderer->cell) {
            Unfile(*renderer);
            renderer->cell = target;
            renderer->placeInCell = cells[target].members.size();
            cells[target].members.push_back(renderer);
        }
        // Done even if the cell is the same, since the sphere may have moved or grown within it.
        Bounds& bounds = cells[target].bounds;
        bounds.Include(sphere.center - sphere.radius);
        bounds.Include(sphere.center + sphere.radius);
    }
    moved.clear();
}

void MeshCells::MarkMoved(MeshRenderer& renderer) {
    if (renderer.placeInMoved != MeshRenderer::nowhere) return;
    renderer.placeInMoved = moved.size();
    moved.push_back(&renderer);
}

void MeshCells::Unfile(MeshRenderer& renderer) {
    if (renderer.cell == MeshRenderer::nowhere) return;
    Cell& cell = cells[renderer.cell];
    // The last member fills the gap, so order is not kept. If the renderer is itself the last, it
    // is written over itself and then popped.
    cell.members[renderer.placeInCell] = cell.members.back();
    cell.members[renderer.placeInCell]->placeInCell = renderer.placeInCell;
    cell.members.pop_back();
    if (cell.members.empty()) cell.bounds = {};
    renderer.cell = MeshRenderer::nowhere;
}

void MeshCells::Forget(MeshRenderer& renderer) {
    Unfile(renderer);
    if (renderer.placeInMoved == MeshRenderer::nowhere) return;
    moved[renderer.placeInMoved] = moved.back();
    moved[renderer.placeInMoved]->placeInMoved = renderer.placeInMoved;
    moved.pop_back();
    renderer.placeInMoved = MeshRenderer::nowhere;
}

void MeshRenderer::FindSphere() const {
    const Transform& world = GetNode().World();
    const Bounds& bounds = mesh->LocalBounds();
    // Half the diagonal of the scaled box, which holds however the node is turned: a box of 2 by 3
    // by 6 has a radius of 3.5.
    sphere = {world.ToOuter(bounds.Center()), glm::length(bounds.Size() * world.scale) / 2};
    sphereIsKnown = true;
}

} // namespace Tolvan
