// Finds the live colliders by where they are. One that stands still costs a leaf, and no time.
#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Tolvan {

class ColliderTree {
public:
    // It is put in, or moved, when the tree is next searched.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    // Visits the colliders whose bounds pass the test, and perhaps some more that are close to passing.
    void Search(const auto& reaches, const auto& visit) {
        if (!waiting.empty()) PlaceWaiting();
        if (tree.m_root) Descend(*tree.m_root, reaches, visit);
    }

    void ForEachNear(const Bounds& region, const auto& visit) {
        Search([&region](const Bounds& bounds) { return bounds.Overlaps(region); }, visit);
    }

private:
    static void Descend(const btDbvtNode& branch, const auto& reaches, const auto& visit) {
        if (!reaches(Bounds{FromBullet(branch.volume.Mins()), FromBullet(branch.volume.Maxs())})) return;
        if (branch.isleaf()) {
            visit(*static_cast<Collider*>(branch.data));
        } else {
            Descend(*branch.childs[0], reaches, visit);
            Descend(*branch.childs[1], reaches, visit);
        }
    }

    void PlaceWaiting();

    btDbvt tree;
    std::vector<Ref<Collider>> waiting;
};

} // namespace Tolvan
