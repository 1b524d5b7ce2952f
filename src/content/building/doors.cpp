#include "content/building/doors.h"

#include "content/models/fittings.h"
#include "content/shapes/parts.h"
#include "content/sounds/door_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/world/building/building_health.h"
#include "game/world/building/door.h"
#include "game/world/building/hide_while_away.h"
#include "game/world/detect_player_zone.h"
#include "kits/building/building_piece.h"

namespace Tolvan {
namespace {

using namespace Model;
using namespace Palette;

// Between the leaf and its frame, all round, so that it swings free.
constexpr float gap = 0.03f;
constexpr float thickness = 0.1f;
// How far from the doorway, on either side, the player opens it.
constexpr float reach = 2;

// Upright planks with battens across and a brace between them on each face, iron straps at the hinge and a ring to
// pull it by. Its hinge is the origin, it reaches along +x and stands on y = 0.
Shape Leaf(Vec2 size, Form form) {
    if (form.IsDistant()) return Block({size, thickness}).Paint(darkWood).Move({size.x / 2, 0, 0});
    Shape leaf = Boards(size, form.Pick(5, 4, 3), wood).Scale({1, 1, thickness / 0.08f});
    // Behind the planks, so that no light shows between them.
    leaf += Block({size, thickness / 2}).Paint(Shaded(wood, 0.6f));
    leaf.Move({size.x / 2, 0, 0});
    const float face = thickness / 2 + 0.015f;
    const float inset = 0.08f;
    for (const float side : {-1.0f, 1.0f}) {
        Shape battens;
        for (const float height : {0.25f, size.y - 0.4f})
            battens += Block({size.x - 2 * inset, 0.14f, 0.03f}).Move({size.x / 2, height, side * face});
        if (form.IsFull())
            battens += Plank({inset + 0.05f, 0.4f, side * face}, {size.x - inset - 0.05f, size.y - 0.45f, side * face},
                             0.03f, 0.13f);
        leaf += battens.Paint(darkWood);
        Shape iron;
        for (const float height : {0.3f, size.y - 0.35f})
            iron += Block({0.34f, 0.06f, 0.02f}).Move({0.19f, height, side * (face + 0.02f)});
        // The ring, where a hand falls.
        iron += Lathe({{0.06f, 0}, {0.06f, 0.025f}}, form.Pick(8, 6, 4), Ends::Open)
                    .Turn({90, 0, 0})
                    .Move({size.x - 0.16f, 1.05f, side * (face + 0.01f)});
        leaf += iron.Paint(Palette::iron).TwoSided();
    }
    return leaf.ShadeFoot(0.5f, 0.8f);
}

MeshPtr LeafMesh(Vec2 size) {
    MeshPtr mesh;
    for (int level = Form::count - 1; level >= 0; --level) mesh = MakeMesh(Leaf(size, Form(level)).faces, mesh);
    return mesh;
}

} // namespace

DoorLook MakeDoorLook(float openingWidth, float openingHeight) {
    return {.width = openingWidth,
            .height = openingHeight,
            .leaf = LeafMesh({openingWidth - 2 * gap, openingHeight - 2 * gap}),
            .creak = DoorSounds::Creak()};
}

void AddDoor(Node& wall, const DoorLook& look) {
    const Vec2 size{look.width - 2 * gap, look.height - 2 * gap};
    Node& hinge = wall.AddChild("Door");
    hinge.SetLocalPosition({-look.width / 2 + gap, gap, 0});
    auto& renderer = hinge.Add<MeshRenderer>(look.leaf);

    Node& body = hinge.AddChild("Collider");
    body.tag = "Building";
    body.SetLocalPosition({size.x / 2, size.y / 2, 0});
    auto& collider = body.Add<BoxCollider>();
    collider.size = {size.x, size.y, thickness};
    // A blow on the door is a blow on its wall.
    body.Add<BuildingHitBox>().damageable = *wall.Get<BuildingDamageble>();

    Node& zone = wall.AddChild("Doorway");
    zone.layer = Layer::Zone;
    zone.SetLocalPosition({0, look.height / 2 - 0.5f, 0});
    auto& box = zone.Add<BoxCollider>();
    // Down to the ground before a foundation, and a player's height above the sill.
    box.size = {look.width + 1, look.height + 1, 2 * reach};
    // Only its measures are read: it is in no one's way, nor in that of a piece being placed.
    box.isTrigger = true;
    box.SetEnabled(false);
    auto& detect = zone.Add<DetectPlayerZone>();
    detect.boxCollider = box;

    auto& creak = hinge.Add<AudioSource>();
    creak.clip = look.creak;
    creak.range = 12;
    creak.SetVolume(0.7f);

    auto& door = wall.Add<Door>();
    door.pieceBehaviour = *wall.Get<BuildingPiece>();
    door.leaf = hinge;
    door.leafCollider = collider;
    door.zone = detect;
    door.creak = creak;

    if (auto* away = wall.Get<DeactivateBuildingWhileSceneLoading>()) away->renderers.emplace_back(renderer);
}

} // namespace Tolvan
