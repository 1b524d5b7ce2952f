#include "content/player/held_items.h"

#include "content/models/items/items.h"
#include "content/player/projectiles.h"
#include "content/player/swings.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "content/sounds/weapon_sounds.h"
#include "engine/animation/jointed_animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/general_sounds.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/player/items/fp_melee_weapon.h"
#include "game/player/items/fp_ranged.h"
#include "game/player/items/fp_spear.h"
#include "kits/character/held_items.h"
#include "kits/character/projectiles.h"

namespace Tolvan {
namespace {

constexpr Color skin = Rgb(0xe3a983);
constexpr Color sleeve = Rgb(0x5f7d8c);

// Picks its kind's clip whenever it comes into the hand, and whooshes as each swing goes forward.
class SwingLook final : public Component {
public:
    SwingKind swing = SwingKind::Punch;
    AudioClip whoosh;

private:
    void Enabled() override {
        if (auto* animator = GetNode().FindAbove<Animator>())
            animator->SetInteger(swingParameter, static_cast<int>(swing));
        if (const Ref<Node>& player = Models().playerGO)
            subscriptions.Add(player->NamedEvent(OnSwingForward), this, [this] {
                if (whoosh) Audio::Instance().PlayOneShot(whoosh, GetNode());
            });
    }
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
};

// What kind of thing an item is in the hand, and how it sounds.
struct HeldKind {
    SwingKind swing = SwingKind::Punch;
    // From a fist to a heavy club.
    float weight = 0;
    AudioClip hit;
};

struct HeldSounds {
    AudioClip axe = WeaponSounds::AxeHit();
    AudioClip pickaxe = WeaponSounds::PickaxeHit();
    AudioClip blade = WeaponSounds::BladeHit();
    AudioClip club = WeaponSounds::ClubHit();
    AudioClip spear = WeaponSounds::SpearHit();
    AudioClip torch = WeaponSounds::TorchHit();
    std::array<AudioClip, 5> whooshes{WeaponSounds::Whoosh(0), WeaponSounds::Whoosh(0.25f), WeaponSounds::Whoosh(0.5f),
                                      WeaponSounds::Whoosh(0.75f), WeaponSounds::Whoosh(1)};

    AudioClip WhooshOf(float weight) const {
        return whooshes[static_cast<std::size_t>(std::lround(weight * static_cast<float>(whooshes.size() - 1)))];
    }
};

bool IsHatchet(const ItemDefinition& item) {
    return item.InCategory("Tools") && item.name.starts_with("Axe");
}
bool IsPickaxe(const ItemDefinition& item) {
    return item.InCategory("Tools") && item.name.starts_with("Pickaxe");
}
bool IsSpear(const ItemDefinition& item) {
    return item.name == "Spear Wooden";
}

HeldKind KindOf(const ItemDefinition& item, const HeldSounds& sounds) {
    if (IsHatchet(item)) return {SwingKind::Chop, 0.5f, sounds.axe};
    if (IsPickaxe(item)) return {SwingKind::Overhead, 0.75f, sounds.pickaxe};
    if (IsSpear(item)) return {SwingKind::Thrust, 0.25f, sounds.spear};
    if (item.InCategory("Tools")) return {SwingKind::Slash, 0.25f, sounds.torch};
    if (item.InCategory("MeleeWeapon"))
        return item.name.starts_with("Sword") ? HeldKind{SwingKind::Slash, 0.5f, sounds.blade}
                                              : HeldKind{SwingKind::Heavy, 1, sounds.club};
    if (item.InCategory("RangedWeapon")) return {SwingKind::Draw, 0, {}};
    if (item.InCategory("MagicWeapon")) return {SwingKind::Push, 0, {}};
    return {SwingKind::Punch, 0.25f, {}};
}

// The fingers closed round a handle at the grip, and the forearm back to the edge of the view.
Shape Fist() {
    Shape fist = Lump({0.045f, 0.05f, 0.05f}, 6).Paint(skin).Move({0.012f, 0, -0.008f});
    // The thumb, over the fingers on the side that faces the view.
    fist += Lump({0.014f, 0.028f, 0.016f}).Paint(skin).Turn({0, 0, -30}).Move({-0.032f, 0.022f, 0.008f});
    fist += Rod({0.012f, -0.03f, -0.045f}, {0.03f, -0.17f, -0.3f}, 0.036f, 6).Paint(skin);
    fist += Rod({0.026f, -0.14f, -0.24f}, {0.05f, -0.3f, -0.5f}, 0.05f, 6).Paint(sleeve);
    return fist;
}

// The item as the hand holds it, the grip at the origin: a haft a little below its middle, a spear at its balance and
// pointing ahead, a bow upright in the fist, a rune in the open palm.
Shape InHand(const ItemDefinition& item, Shape shape) {
    const Bounds extent = shape.Extent();
    const float height = extent.max.y - extent.min.y;
    if (IsSpear(item)) return std::move(shape.Move({0, -(extent.min.y + 0.45f * height), 0}).Turn({56, 8, 0}));
    // In the fist at the middle of its stave, tilted across the body, so that it leaves the view free.
    if (item.InCategory("RangedWeapon"))
        return std::move(shape.Move({-extent.min.x, -(extent.min.y + 0.5f * height), 0})
                             .Turn({-10, 0, 30})
                             .Move({-0.04f, 0.02f, 0.12f}));
    if (item.InCategory("MagicWeapon"))
        return std::move(shape.Move({0, -extent.min.y + 0.03f, 0.02f}).Turn({-30, 0, 0}));
    // The head or edge, which the model lays along its width, faces away, the way that it strikes.
    return std::move(shape.Move({0, -(extent.min.y + 0.14f * height), 0}).Turn({0, -80, 0}));
}

// Whoever holds it shoots from the eyes along the aim, at each strike of the swing.
void AddLauncher(Node& node, const Shot& shot, const Ref<Node>& eyes) {
    auto& launcher = node.Add<ProjectileLauncher>();
    launcher.poolName = shot.pool;
    launcher.character = Models().playerGO;
    launcher.eyes = eyes;
    launcher.speed = shot.speed;
    launcher.impactLayers = ProjectileImpactLayers();
}

// The first-person part by the item's kind; none for what is only held.
void AddFirstPerson(Node& node, const Item& item, const HeldKind& kind, const Ref<Node>& eyes) {
    const ItemDefinition& definition = item.Definition();
    FPItemBase* added = nullptr;
    FPMeleeWeapon* melee = nullptr;
    if (IsHatchet(definition) || IsPickaxe(definition)) {
        auto& tool = node.Add<FPTool>();
        tool.toolType = IsHatchet(definition) ? ToolType::Hatchet : ToolType::Pickaxe;
        melee = &tool;
    } else if (IsSpear(definition)) {
        auto& spear = node.Add<FPSpear>();
        // On the shaft a little ahead of the fist, where the caught fish hangs in view.
        spear.catchedFishPosition = node.AddChild("CatchedFish");
        spear.catchedFishPosition->SetLocalPosition({0, 0.17f, 0.3f});
        spear.pickupSound = Models().generalSoundsModel->sounds.pickup;
        melee = &spear;
    } else if (definition.InCategory("Tools") || definition.InCategory("MeleeWeapon")) {
        melee = &node.Add<FPMeleeWeapon>();
    } else if (definition.InCategory("RangedWeapon")) {
        added = &node.Add<FPBow>();
    } else if (definition.name == "Rune Heal") {
        added = &node.Add<FPHealRune>();
    } else if (definition.InCategory("MagicWeapon")) {
        added = &node.Add<FPProjectileRune>();
    }
    if (melee) {
        melee->audiosourceObject = node;
        melee->hitSound = kind.hit;
        added = melee;
    }
    if (added) added->item = item;
    if (const std::optional<Shot> shot = ShotOf(definition)) AddLauncher(node, *shot, eyes);
}

// Drawn by the overlay camera only, so that it never sinks into a wall that the player stands against.
Template Look(const Shape& shape, const HeldKind& kind, const HeldSounds& sounds) {
    return [mesh = MakeMesh(shape.faces), kind, whoosh = sounds.WhooshOf(kind.weight)](Node& node) {
        node.layer = Layer::HeldItem;
        node.Add<MeshRenderer>(mesh).castsShadow = false;
        auto& look = node.Add<SwingLook>();
        look.swing = kind.swing;
        look.whoosh = whoosh;
    };
}

// Bare hands punch: enough to burst a barrel or to fight back, and nothing wears. They reach as far as an empty
// hand's aim does.
constexpr float fistAttack = 5;
constexpr float fistRange = 2;

Template BareHands(const HeldSounds& sounds) {
    const HeldKind kind{SwingKind::Punch, 0, sounds.club};
    return [look = Look(Fist(), kind, sounds), hit = kind.hit](Node& node) {
        look(node);
        auto& fist = node.Add<FPMeleeWeapon>();
        fist.weaponAttack = fistAttack;
        fist.range = fistRange;
        fist.audiosourceObject = node;
        fist.hitSound = hit;
    };
}

} // namespace

void AddHeldItems(Node& eyes, Node& player) {
    DefineProjectiles();
    const auto sounds = std::make_shared<const HeldSounds>();
    auto& held = eyes.Add<HeldItems>();
    held.bridge = player.Get<CharacterInventoryBridge>();
    held.input = player.Get<PlayerInput>();
    held.character = player.Get<CharacterLocomotion>();
    held.itemModel = [sounds, eyesRef = Ref<Node>(eyes)](const Item& item) -> Template {
        const Model::ItemRecipe recipe = Model::ItemModel(item.Definition().name);
        if (!recipe) return {};
        const HeldKind kind = KindOf(item.Definition(), *sounds);
        const Template look = Look(InHand(item.Definition(), recipe(Form(0))) + Fist(), kind, *sounds);
        return [look, item, kind, eyesRef](Node& node) {
            look(node);
            AddFirstPerson(node, item, kind, eyesRef);
        };
    };
    held.bareHands = BareHands(*sounds);
    held.swing = HeldSwings();
}

} // namespace Tolvan
