#include "content/player/held_items.h"

#include "content/models/items/items.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "kits/character/held_items.h"

namespace Tolvan {
namespace {

constexpr Color skin = Rgb(0xe3a983);
constexpr Color sleeve = Rgb(0x5f7d8c);

// Low on the right of the view, as a right hand holds it, the top leaning away.
constexpr Vec3 restPlace{0.26f, -0.3f, 0.5f};
constexpr Vec3 restTurn{25, -12, 0};

// Drawn by the overlay camera only, so that it never sinks into a wall that the player stands against.
Template Look(Shape shape) {
    return [mesh = MakeMesh(shape.faces)](Node& node) {
        node.layer = Layer::HeldItem;
        node.Add<MeshRenderer>(mesh).castsShadow = false;
    };
}

Shape Fist() {
    Shape fist = Lump({0.045f, 0.05f, 0.055f}).Paint(skin);
    fist += Rod({0, -0.03f, -0.05f}, {0, -0.2f, -0.32f}, 0.035f, 6).Paint(skin);
    fist += Rod({0, -0.16f, -0.25f}, {0, -0.3f, -0.45f}, 0.05f, 6).Paint(sleeve);
    return fist;
}

Template ItemLook(const Item& item) {
    const Model::ItemRecipe recipe = Model::ItemModel(item.Definition().name);
    if (!recipe) return {};
    // Held a little below its middle, where a hand would close on a handle.
    Shape shape = recipe(Form(0));
    const Bounds extent = shape.Extent();
    shape.Move({0, -(extent.min.y + 0.3f * (extent.max.y - extent.min.y)), 0});
    return Look(std::move(shape));
}

ClipKey<Quat> Turned(float time, Vec3 degrees) {
    return {time, FromEuler(degrees)};
}

// Drawn back and up, brought down and forward to the strike, and home again.
std::shared_ptr<const AnimatorController> Swing() {
    constexpr float strike = 0.28f;
    constexpr float length = 0.6f;
    auto swing = std::make_shared<AnimationClip>(
        AnimationClip{.name = "Swing",
                      .length = length,
                      .tracks = {{"Grip",
                                  {{0, restPlace},
                                   {0.12f, restPlace + Vec3{0.02f, 0.12f, -0.08f}},
                                   {strike, restPlace + Vec3{-0.1f, -0.1f, 0.18f}},
                                   {length, restPlace}},
                                  {Turned(0, restTurn), Turned(0.12f, {-35, -5, 10}), Turned(strike, {75, -20, -10}),
                                   Turned(length, restTurn)}}},
                      .marks = {{strike, std::string(OnAnimatorItemUse.text)}}});
    auto rest = std::make_shared<AnimationClip>(AnimationClip{
        .name = "Rest", .length = 1, .looping = true, .tracks = {{"Grip", {{0, restPlace}}, {Turned(0, restTurn)}}}});

    AnimatorController controller;
    controller.parameters = {{"Use", ParameterKind::Trigger}};
    controller.layers = {{.name = "Hand",
                          .states = {{"Rest", rest}, {"Swing", swing}},
                          .transitions = {{"Rest", "Swing", {{"Use"}}, 0.05f, {}}, {"Swing", "Rest", {}, 0.1f, 1.0f}}}};
    return std::make_shared<const AnimatorController>(std::move(controller));
}

} // namespace

void AddHeldItems(Node& eyes, Node& player) {
    auto& held = eyes.Add<HeldItems>();
    held.bridge = player.Get<CharacterInventoryBridge>();
    held.input = player.Get<PlayerInput>();
    held.character = player.Get<CharacterLocomotion>();
    held.itemModel = ItemLook;
    held.bareHands = Look(Fist());
    held.swing = Swing();
}

} // namespace Tolvan
