#include "content/scenes/zones.h"

#include "engine/physics/collider.h"
#include "game/framework/layers.h"

namespace Tolvan {

DetectPlayerZone& AddZone(Node& parent, std::string name, Vec3 center, Vec3 size) {
    Node& node = parent.AddChild(std::move(name));
    node.layer = Layer::Zone;
    node.SetLocalPosition(center);
    auto& box = node.Add<BoxCollider>();
    box.size = size;
    // The zone only reads its measures, so no ray need ever look at it.
    box.SetEnabled(false);

    auto& zone = node.Add<DetectPlayerZone>();
    zone.boxCollider = box;
    return zone;
}

} // namespace Tolvan
