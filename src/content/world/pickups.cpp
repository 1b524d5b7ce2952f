/*
 * Decides what grows by a placement of the island, and builds the spawner and the pickable view
 * for it. AddPickups draws a heading and a chance from a generator seeded by the placement's
 * index, picks a kind by what the placement is, and hands AddPickup a place on the ground, or the
 * bush's own transform for berries. AddPickup takes the mesh from PickupMesh, which builds it once
 * for each kind and variant. Kinds are told apart by address, so pass the constants defined here
 * and not copies of them.
 */
#include "content/guidance/guidance.h"
#include "content/island/places.h"
#include "content/models/items/items.h"
#include "content/models/plants.h"
#include "content/shapes/parts.h"
#include "content/world/gathering.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/spawners/pickup_spawner.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

struct PickupKind {
    std::string_view item;
    int amount;
    // Of the item's model, lying about.
    int copies;
    // How far from the middle of the heap the copies lie, in metres.
    float spread;
    // The radius of the trigger sphere around the heap.
    float reach;
};

namespace {

using enum PropKind;

// The three zeros go unread: OnTheBush shapes the berries, and the bush's bounds size their
// trigger.
constexpr PickupKind berries{"Berries", 3, 0, 0, 0};
constexpr PickupKind mushrooms{"Mushroom", 2, 3, 0.2f, 0.45f};
constexpr PickupKind coconuts{"Coconut", 2, 2, 0.25f, 0.5f};
constexpr PickupKind stones{"Stone", 2, 3, 0.3f, 0.5f};
constexpr PickupKind sticks{"Wood", 2, 2, 0.15f, 0.6f};
constexpr PickupKind fibre{"Fiber", 2, 2, 0.2f, 0.45f};
constexpr PickupKind herbs{"Herb", 1, 3, 0.2f, 0.4f};
constexpr PickupKind flint{"Flint", 1, 2, 0.2f, 0.4f};

// Near the start the beach has what a first hour needs.
constexpr float startBeach = 45;

// Measured once: the island has hundreds of berry bushes, of a few variants.
const Bounds& BushExtent(int variant) {
    static const std::vector<Bounds> extents = [] {
        std::vector<Bounds> all;
        all.reserve(TypeOf(PropKind::Bush).variants);
        for (int each = 0; each < TypeOf(PropKind::Bush).variants; ++each)
            all.push_back(Model::Bush(each, Form(0)).Extent());
        return all;
    }();
    // The variant is not checked here, so it must lie from 0 to one below the bush type's
    // variants.
    return extents[static_cast<std::size_t>(variant)];
}

// Small things: even the nearest form is the item's middling one, and the farthest shows one of them.
Form Coarser(Form form) {
    return Form(form.IsFull() ? 1 : 2);
}

Shape Scattered(const PickupKind& kind, Form form) {
    Shape heap;
    const Model::ItemRecipe recipe = Model::ItemModel(kind.item);
    // A distant heap keeps just copy 0, in the place it has among the others, since the angle
    // below still divides by the kind's full count.
    const int copies = form.IsDistant() ? 1 : kind.copies;
    for (int copy = 0; copy < copies; ++copy) {
        // Three copies lie at 40, 160 and 280 degrees, two at 40 and 220.
        const float angle = glm::radians(360.0f * static_cast<float>(copy) / static_cast<float>(kind.copies) + 40);
        heap += Model::OnTheGround(recipe(Coarser(form)))
                    .Turn(70.0f * static_cast<float>(copy) + 30 * Wobble(copy, 3))
                    .Move(Vec3{std::cos(angle), 0, std::sin(angle)} * kind.spread);
    }
    return heap;
}

// Bunches all over the sunny side of a bush, just out of its leaves, big enough to be seen from the path.
Shape OnTheBush(int variant, Form form) {
    const Bounds& bush = BushExtent(variant);
    const Vec3 middle = (bush.min + bush.max) / 2.0f;
    const Vec3 half = (bush.max - bush.min) / 2.0f;
    const Shape bunch = Model::ItemModel("Berries")(Coarser(form)).Scale(1.7f);
    Shape all;
    constexpr int bunches = 14;
    // Coarser forms skip bunches but keep the index, so those that remain stay where they were. A
    // step of 3 leaves 0, 3, 6, 9 and 12, which are all high ones at 50 degrees.
    for (int index = 0; index < bunches; index += form.Pick(1, 2, 3)) {
        const float around = glm::radians(360.0f * static_cast<float>(index) / bunches + 17 * Wobble(variant, index));
        const float up = glm::radians(index % 3 == 0 ? 50.0f : 5 + 30 * (0.5f + 0.5f * Wobble(index, variant, 2)));
        const Vec3 direction{std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up)};
        // Multiplying by half stretches the unit direction to the bush's box, so the bunches lie
        // on an ellipsoid at 0.82 of its size: with a half width of 1 m, at most 0.82 m from the
        // middle.
        all += Shape(bunch).Turn(40.0f * static_cast<float>(index)).Move(middle + direction * half * 0.82f);
    }
    return all;
}

} // namespace

const MeshPtr& Gathering::PickupMesh(const PickupKind& kind, int variant) {
    // A reference to the map's own slot, empty on first use, so that filling it below also stores
    // the mesh for later calls.
    MeshPtr& mesh = pickupMeshes[{&kind, variant}];
    if (mesh) return mesh;
    // Runs from the farthest form to the nearest, handing MakeMesh the mesh made just before. The
    // one left in the slot is therefore level 0's, and reversing the loop would leave the farthest
    // there.
    for (int level = Form::count - 1; level >= 0; --level)
        mesh =
            MakeMesh((&kind == &berries ? OnTheBush(variant, Form(level)) : Scattered(kind, Form(level))).faces, mesh);
    return mesh;
}

// The height of the given point is dropped and taken anew from the ground at the shifted place, so
// a pickup beside a placement on a slope does not float or sink.
Vec3 Gathering::OnGround(Vec3 near, Vec2 offset) const {
    const Vec2 place = OnMap(near) + offset;
    return {place.x, island.Ground()->HeightAt(place), place.y};
}

void Gathering::AddPickups(const Placement& placement, std::size_t index) {
    // The seed rests on the index alone, so inserting a placement early in the list changes what
    // grows by all those after it.
    RandomGenerator random(index * 0x9e3779b97f4a7c15u + 0x632be5abu);
    const Vec3 at = placement.transform.position;
    const bool isStart = glm::distance(OnMap(at), OnMap(Places::start.position)) < startBeach;
    // The heading is drawn before the chance, and both before the switch, whatever the kind.
    // Another draw between them, or a swap, would change what grows all over the island.
    const float heading = random.Between(0, 360);
    const Vec2 aside = Vec2{std::cos(glm::radians(heading)), std::sin(glm::radians(heading))};
    const Quat turned = FromEuler({0, heading, 0});
    const float chance = random.Fraction();
    const float size = placement.transform.scale.x;
    switch (placement.kind) {
    case Bush:
        if (isStart || chance < 0.35f) {
            // The berries grow on the bush itself, as big as it is.
            AddPickup(berries, placement.transform, placement.variant);
        }
        break;
    case Palm:
        if (isStart ? chance < 0.6f : chance < 0.3f) AddPickup(coconuts, {OnGround(at, aside * 1.3f), turned});
        break;
    case Toadstool:
        if (chance < 0.8f) AddPickup(mushrooms, {OnGround(at, aside * 0.6f * size), turned});
        break;
    case Boulder:
    case MossyBoulder:
        // A low rock with a chance of 0.2 gives flint; with 0.7 it gives stones near the start and
        // nothing elsewhere. Higher up, away from the start, stones need a chance below 0.35.
        if (at.y < seaLevel + 2.5f && chance < 0.5f)
            AddPickup(flint, {OnGround(at, aside * 1.6f * size), turned});
        else if (isStart || chance < 0.35f)
            AddPickup(stones, {OnGround(at, aside * 1.5f * size), turned});
        break;
    case FallenLog:
    case Stump:
    case Driftwood:
    case DeadTree:
        if (chance < 0.6f) AddPickup(sticks, {OnGround(at, aside * 1.4f), turned});
        break;
    case Agave:
    case Plantain:
        if (chance < (placement.kind == Agave ? 0.6f : 0.25f)) AddPickup(fibre, {OnGround(at, aside * 0.8f), turned});
        break;
    case Fern:
        if (chance < 0.12f) AddPickup(herbs, {OnGround(at, aside * 0.7f), turned});
        break;
    default: break;
    }
}

// What is picked is the view, with the trigger that the aim finds, so that an empty place offers nothing.
void Gathering::AddPickup(const PickupKind& kind, const Transform& place, int variant) {
    // The square's node stays inactive until Activate, so the spawner's fields can be filled in
    // after it is added.
    Node& spot = pickups.For(place.position).AddChild(std::string(kind.item));
    spot.SetLocal(place);
    auto& spawner = spot.Add<PickupSpawner>();
    spawner.respawnDelaySec = pickupRegrowth;
    spawner.pickupItemDefinition = ItemRegister::Instance().Find(kind.item);
    spawner.amount = kind.amount;

    Node& view = spot.AddChild("View");
    view.layer = Layer::Zone;
    spawner.activeView = &view;
    spawner.interactable = &view.Add<Interactable>();
    Node& look = view.AddChild("Look");
    auto& renderer = look.Add<MeshRenderer>(PickupMesh(kind, variant));
    // Too small to matter in the sun's picture; the bush under the berries casts its own.
    renderer.castsShadow = false;
    auto& mark = view.Add<InteractionObject>();
    mark.interactionObjectID = InteractionObjectID::Pickup;
    mark.renderers = {&renderer};
    if (&kind == &berries) AddWorldTarget(view, WorldTargetType::Berries, mark.renderers, 1.4f);

    auto& trigger = view.Add<SphereCollider>();
    trigger.isTrigger = true;
    if (&kind == &berries) {
        const Bounds& bush = BushExtent(variant);
        // The sphere is centred on the bush and takes half its longest side: a bush of 1.6 by 1.2
        // by 1.4 gets a radius of 0.8, before the spot's scale.
        trigger.center = (bush.min + bush.max) / 2.0f;
        const Vec3 size = bush.max - bush.min;
        trigger.radius = std::max({size.x, size.y, size.z}) / 2;
    } else {
        trigger.center = Axis::up * 0.15f;
        trigger.radius = kind.reach;
    }
}

} // namespace Tolvan
