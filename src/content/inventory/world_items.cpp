#include "content/inventory/world_items.h"

#include "content/models/items/items.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/world_items.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/interactable.h"

#include <algorithm>

namespace Tolvan {
namespace {

// For an item that has no model of its own: a tied sack.
Shape Sack(Form form) {
    const int sides = form.Pick(8, 6, 5);
    Shape sack = Lathe({{0.05f, 0}, {0.17f, 0.04f}, {0.19f, 0.14f}, {0.12f, 0.26f}, {0.05f, 0.3f}}, sides)
                     .Jitter(0.01f)
                     .Paint(Palette::canvas);
    sack += Lathe({{0.05f, 0.28f}, {0.07f, 0.33f}, {0.09f, 0.4f}}, sides).Paint(Palette::canvas);
    if (form.IsFull()) sack.Mottle(0.05f);
    sack += Rod({0, 0.3f, 0}, {0, 0.31f, 0}, 0.055f, sides).Paint(Palette::straw);
    return sack;
}

MeshPtr MeshOf(std::string_view itemName) {
    Model::ItemRecipe recipe = Model::ItemModel(itemName);
    if (!recipe) recipe = Sack;
    MeshPtr mesh;
    for (int level = Form::count - 1; level >= 0; --level)
        mesh = MakeMesh(Model::OnTheGround(recipe(Form(level))).faces, mesh);
    return mesh;
}

// Follows what the object holds, since a loaded game may give it another item.
class ItemObjectLook final : public Component, public Cloneable {
public:
    Ref<ItemObject> itemObject;

private:
    void Enabled() override {
        subscriptions.Add(itemObject->OnChanged, this, &ItemObjectLook::Show);
        Show();
    }
    void Disabled() override { subscriptions.Clear(); }

    void Show() {
        const std::optional<Item>& held = itemObject->GetItem();
        const std::string shownName = held ? held->Definition().name : "";
        if (look && shownName == lookName) return;
        if (look) look->Destroy();
        lookName = shownName;
        Node& node = GetNode().AddChild("Look");
        node.Add<MeshRenderer>(MeshOf(shownName)).blobRadius = 0.25f;
        look = node;
    }

    Ref<Node> look;
    std::string lookName;
    Subscriptions subscriptions;
};

} // namespace

void BuildPickupBag(Node& node) {
    auto& item = node.Add<ItemObject>();
    node.Add<ItemPickup>().itemObject = item;
    node.Add<Interactable>();
    node.Add<ItemObjectDestroyer>().itemObject = item;
    node.Add<ItemObjectLook>().itemObject = item;

    // Keyed and loaded by the world object, once it has its number.
    auto& sever = node.Add<ItemObjectSever>();
    sever.key = "PickupBag";
    sever.itemObject = item;
    sever.restoreStateOnStart = false;
    auto& position = node.Add<WorldObjectPositionSever>();
    position.key = "PickupBagPosition";
    position.restoreStateOnStart = false;

    auto& worldObject = node.Add<WorldObject>();
    worldObject.worldObjectID = WorldObjectID::PickupBag;
    worldObject.savers = {sever, position};

    // What the aim finds, without stopping anyone's feet.
    auto& collider = node.Add<SphereCollider>();
    collider.center = {0, 0.15f, 0};
    collider.radius = 0.35f;
    collider.isTrigger = true;
    node.layer = Layer::Zone;
    // Its look is made anew for each item that it holds, so its renderers are looked for as they are needed.
    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Pickup;
    interaction.outlineColor = 1;
    interaction.autoUpdateRenderers = true;
}

void AddWorldItems(MainSceneBuilder& scene) {
    auto& model = scene.AddModel(&ModelsHolder::worldObjectsModel, "WorldObjectsModel");
    model.worldObjectsHolder = scene.world.AddChild("World Objects");
    model.worldObjectsProvider = WorldObjectsProvider{{WorldObjectID::PickupBag, BuildPickupBag}};
    scene.AddController<WorldObjectsController>(ControllerID::WorldObjectsController);
}

} // namespace Tolvan
