#include "engine/physics/collider_tree.h"

#include "engine/core/random.h"

namespace Tolvan {
namespace {

// What has moved once will move again, and within this much it keeps its place in the tree.
constexpr float roomToMove = 0.25f;

} // namespace

void ColliderTree::Place(Collider& collider) {
    if (!std::exchange(collider.awaitsPlacing, true)) waiting.emplace_back(collider);
}

void ColliderTree::Remove(Collider& collider) {
    if (collider.leaf) tree.remove(std::exchange(collider.leaf, nullptr));
}

void ColliderTree::PlaceWaiting() {
    // Scenes are built row by row, and in that order the tree would grow into a list.
    RandomGenerator shuffler(waiting.size());
    while (!waiting.empty()) {
        std::swap(waiting[shuffler.Index(waiting.size())], waiting.back());
        Collider* collider = waiting.back().Get();
        waiting.pop_back();
        if (!collider) continue;
        collider->awaitsPlacing = false;
        if (!collider->IsLive()) continue;

        const Bounds bounds = collider->WorldBounds();
        btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
        if (collider->leaf)
            tree.update(collider->leaf, volume, roomToMove);
        else
            collider->leaf = tree.insert(volume, collider);
    }
}

} // namespace Tolvan
