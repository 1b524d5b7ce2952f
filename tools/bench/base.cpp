/*
 * Builds a square base on the island's ground and puts a ring of enemies around a point, as load
 * for a bench. Pieces come from the builder's templates and enemies from the object pool. The
 * enemies taken are remembered in one list shared by SendBand and SendBandHome, so several bands
 * can be sent out before all are returned together.
 */
#include "bench/base.h"

#include "content/building/pieces.h"
#include "engine/core/enum_names.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/world/building/building_model.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/objects/world_objects.h"
#include "kits/building/builder.h"
#include "kits/pool/object_pool.h"

#include <array>

namespace Tolvan {
namespace {

using namespace Building;

// The ray runs from height 300 down to -300 and sees just the ground layer; where it meets
// nothing, the height counts as 0.
float GroundHeight(Vec2 at) {
    const std::optional<Hit> floor = Physics::Raycast({at.x, 300, at.y}, -Axis::up, 600, LayerMask{Layer::Ground});
    return floor ? floor->point.y : 0;
}

// Throws if the builder has no template of that name. A piece that is also a WorldObject must be
// registered with the model separately, as done here.
void Place(const std::string& name, Vec3 position, Quat rotation) {
    Builder& builder = *Models().buildingModel->builder;
    const BuildingPiece* design = builder.FindTemplate(name);
    if (!design) throw std::runtime_error("the builder has no " + name);
    BuildingPiece& piece = builder.MakePiece(*design, position, rotation);
    if (auto* object = piece.GetNode().Get<WorldObject>())
        Models().worldObjectsModel->RegisterCreatedWorldObject(*object);
}

std::vector<Ref<Node>> band;

} // namespace

// Returns the rise in the number of standing pieces, so those built earlier do not count. A side
// of 2 places 4 foundations, 4 ceilings and 12 walls.
std::size_t RaiseBase(Vec2 corner, int side) {
    const std::size_t before = StandingPieces();
    // One level for the whole base, at its highest ground, as foundations sink into what is below them.
    float level = 0;
    // A pass of its own, since the level must be known before the first piece is placed. Heights
    // are sampled at cell centres, and the level is never below 0.
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z)
            level = std::max(level,
                             GroundHeight(corner + (Vec2{static_cast<float>(x), static_cast<float>(z)} + 0.5f) * cell));
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            const Vec2 centre = corner + (Vec2{static_cast<float>(x), static_cast<float>(z)} + 0.5f) * cell;
            const Vec3 floor{centre.x, level, centre.y};
            Place("Foundation", floor, Quat{1, 0, 0, 0});
            // The south and west edges of every cell, and the north and east ones along the far sides.
            const auto wall = [&](Vec3 out) {
                Place("Wall", floor + out * (cell / 2) + Axis::up * foundationTop, LookRotation(out));
            };
            wall(-Axis::forward);
            wall(-Axis::right);
            // Elsewhere this edge is the south edge of the next cell, which places the wall
            // itself; without the test, inner walls would be doubled.
            if (z == side - 1) wall(Axis::forward);
            if (x == side - 1) wall(Axis::right);
            Place("Ceiling", floor + Axis::up * (foundationTop + storey), Quat{1, 0, 0, 0});
        }
    return StandingPieces() - before;
}

std::size_t StandingPieces() {
    return SceneTree::Instance().Top().FindAllBelow<BuildingPiece>().size();
}

void SendBand(Vec3 around, int count) {
    constexpr std::array kinds{TargetID::Wolf,         TargetID::GoblinSimple,   TargetID::SkeletonSimple,
                               TargetID::GoblinArcher, TargetID::WolfGiant,      TargetID::GoblinFighter,
                               TargetID::SkeletonMage, TargetID::SkeletonArcher, TargetID::Crawler,
                               TargetID::Panther};
    for (int i = 0; i < count; ++i) {
        // Spreads them evenly: a count of 4 gives 0, 90, 180 and 270 degrees. The kinds repeat
        // after the tenth.
        const float turn = static_cast<float>(i) * 360.0f / static_cast<float>(count);
        const Vec3 offset = FromEuler({0, turn, 0}) * Axis::forward * 14.0f;
        Vec3 spot = around + offset;
        spot.y = GroundHeight({spot.x, spot.z});
        Node* enemy = ObjectPool::Instance().Take(EnumName(kinds[i % kinds.size()]), spot, Quat{1, 0, 0, 0});
        // When the pool gives nothing, that place stays empty, so the band can be smaller than
        // count.
        if (!enemy) continue;
        if (auto* activator = enemy->Get<EnemyActivator>()) activator->Activate();
        band.emplace_back(enemy);
    }
}

void SendBandHome() {
    // Enemies that are gone or no longer active are skipped; the others are deactivated before the
    // pool takes them back.
    for (const Ref<Node>& enemy : band)
        if (Node* node = enemy.Get(); node && node->IsActive()) {
            if (auto* activator = node->Get<EnemyActivator>()) activator->Deactivate();
            ObjectPool::Instance().Return(*node);
        }
    // Forgotten, so that a later call does not return the same nodes again.
    band.clear();
}

} // namespace Tolvan
