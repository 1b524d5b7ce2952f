#include "content/building/beds.h"

#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/sleep/building_bad.h"

#include <optional>

namespace Tolvan {
namespace {

// Of the player's full health, for one sleep: a frame and a mattress rest better than a bag on the floor.
std::optional<float> HealthRestoreRate(WorldObjectID id) {
    switch (id) {
    case WorldObjectID::Bad: return 0.5f;
    case WorldObjectID::SleepingBag: return 0.25f;
    default: return std::nullopt;
    }
}

// A little larger than the body, so that the aim meets it before the solid piece inside.
constexpr float reachMargin = 0.1f;

} // namespace

void AddBed(Node& node, WorldObjectID id, Vec3 bodyCenter, Vec3 bodySize) {
    const std::optional<float> rate = HealthRestoreRate(id);
    if (!rate) return;
    node.layer = Layer::Zone;
    node.Add<BuildingBad>().healthRestoreRate = *rate;
    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Sleep;
    interaction.autoUpdateRenderers = true;
    auto& reach = node.Add<BoxCollider>();
    reach.center = bodyCenter;
    reach.size = bodySize + Vec3{2 * reachMargin};
    reach.isTrigger = true;
}

} // namespace Tolvan
