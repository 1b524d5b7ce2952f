/*
 * Builds the arrow and the three rune bolts in code and gives them to the object pool as
 * templates. DefineProjectiles runs first and fills the pool; after that ShotOf tells which pool
 * an item shoots from and how fast. Both read the boltKinds table and the ProjectilePools names,
 * so a pool that ShotOf names is one that DefineProjectiles has defined. Shapes are modelled
 * upright, laid forward by AlongFlight and made into a mesh once for each template.
 */
#include "content/player/projectiles.h"

#include "content/player/projectile_sounds.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/player/projectiles/projectile_effects.h"
#include "kits/pool/object_pool.h"

namespace Tolvan {
namespace {

// Metres a second, as Shot carries them: over 20 metres an arrow flies for 0.5 seconds and a bolt
// for 0.8.
constexpr float arrowSpeed = 40;
constexpr float boltSpeed = 25;

// What a bolt leaves in what it strikes.
enum class BoltEffect { Burn, Frost, Stun };

struct BoltKind {
    std::string_view pool;
    // Compared whole with the item's name in ShotOf, so a renamed rune stops shooting until this
    // follows.
    std::string_view rune;
    Color glow;
    ProjectileSounds::Bolt sound;
    BoltEffect effect;
};

// DefineProjectiles and ShotOf both walk this table, so a new rune needs a row here, and a case in
// Bolt if its effect is new. It has to keep static storage, for the templates hold references to
// its rows.
constexpr std::array boltKinds{
    BoltKind{ProjectilePools::fireBolt, "Rune Fire", Rgb(0xff8a2a), ProjectileSounds::Bolt::Fire, BoltEffect::Burn},
    BoltKind{ProjectilePools::frostBolt, "Rune Frost", Rgb(0xa8dcff), ProjectileSounds::Bolt::Frost, BoltEffect::Frost},
    BoltKind{ProjectilePools::stunBolt, "Rune Stun", Rgb(0xffe24a), ProjectileSounds::Bolt::Stun, BoltEffect::Stun},
};

// Made pointing up, and then laid along the flight, forward, without mirroring it.
Shape& AlongFlight(Shape& shape) {
    // A quarter turn about x: the nock at (0, -0.7, 0) goes to (0, 0, -0.7), behind the tip. The
    // minus sign keeps it a rotation; a bare swap of y and z would mirror the shape and turn its
    // faces inside out.
    return shape.Warp([](Vec3 at) { return Vec3{at.x, -at.z, at.y}; });
}

// The tip at the origin, for that is where it strikes and sinks in.
Shape ArrowShape() {
    Shape arrow = Rod({0, -0.68f, 0}, {0, -0.04f, 0}, 0.007f, 5).Paint(Palette::wood);
    // The head reaches back to -0.07, over the shaft's end at -0.04, so no gap shows between them.
    arrow += Lathe({{0.018f, -0.07f}, {0.02f, -0.06f}, {0, 0.01f}}, 4, Ends::Both).Paint(Palette::iron);
    // Three vanes round the shaft near the nock, which is a darker ring at the very end.
    for (int vane = 0; vane < 3; ++vane)
        arrow += Slab({{0.006f, -0.66f}, {0.028f, -0.64f}, {0.026f, -0.54f}, {0.006f, -0.5f}}, 0.002f)
                     .Paint(vane == 0 ? Palette::gold : Palette::white)
                     .TwoSided()
                     .Turn(120.0f * static_cast<float>(vane));
    arrow += Rod({0, -0.7f, 0}, {0, -0.68f, 0}, 0.009f, 5).Paint(Palette::darkWood);
    return std::move(AlongFlight(arrow));
}

// A spindle of light, blunt at the front and drawn out behind; the halo that the body adds makes it glow.
Shape BoltShape(Color glow) {
    Shape bolt = Lathe({{0, -0.24f}, {0.035f, -0.12f}, {0.06f, -0.02f}, {0.055f, 0.05f}, {0, 0.09f}}, 8, Ends::Open)
                     .Paint(glow, Palette::white)
                     .Glow();
    return std::move(AlongFlight(bolt));
}

// The mesh and the sound are made along with the template and captured, so a further arrow costs
// neither again. Inside the lambda ArrowHit would synthesise its clip anew for each arrow.
Template Arrow() {
    return [mesh = MakeMesh(ArrowShape().faces), hit = ProjectileSounds::ArrowHit()](Node& node) {
        node.Add<MeshRenderer>(mesh);
        auto& arrow = node.Add<ArrowProjectile>();
        arrow.radius = 0.02f;
        arrow.hitSound = hit;
    };
}

void AddBody(Node& node, const MeshPtr& mesh, Color glow) {
    node.Add<MeshRenderer>(mesh).castsShadow = false;
    // Soft light about it, round from every side, hot white at the heart and of its colour further out.
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 4,
                                            .lifetime = 0.2f,
                                            .area = Vec3{0.01f},
                                            .startSize = 0.45f,
                                            .endSize = 0.4f,
                                            .startColor = WithAlpha(glow, 0.7f),
                                            .endColor = WithAlpha(glow, 0.5f)});
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 3,
                                            .lifetime = 0.15f,
                                            .area = Vec3{0.005f},
                                            .startSize = 0.16f,
                                            .endSize = 0.14f,
                                            .startColor = Palette::white,
                                            .endColor = WithAlpha(Palette::white, 0.8f)});
    auto& light = node.Add<Light>();
    light.color = glow;
    light.intensity = 1.5f;
    light.range = 4;
    // A trail that stays behind in the air as the bolt goes on.
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 12,
                                            .lifetime = 0.3f,
                                            .area = Vec3{0.04f},
                                            .scatter = 0.3f,
                                            .startSize = 0.12f,
                                            .endSize = 0.02f,
                                            .startColor = glow,
                                            .endColor = WithAlpha(glow, 0)},
                              Emission::Surrounding);
}

void AddBurst(Node& node, Color glow) {
    node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 28,
                                            .lifetime = 0.6f,
                                            .area = Vec3{0.05f},
                                            .scatter = 3.5f,
                                            .acceleration = {0, -2, 0},
                                            .startSize = 0.14f,
                                            .endSize = 0.03f,
                                            .startColor = glow,
                                            .endColor = WithAlpha(glow, 0)},
                              Emission::Burst);
    node.Add<ParticleEmitter>(ParticleStyle{.count = 8,
                                            .lifetime = 0.8f,
                                            .area = Vec3{0.1f},
                                            .velocity = {0, 0.4f, 0},
                                            .scatter = 0.6f,
                                            .startSize = 0.25f,
                                            .endSize = 0.6f,
                                            .startColor = WithAlpha(glow, 0.6f),
                                            .endColor = WithAlpha(glow, 0)},
                              Emission::Burst);
    auto& flash = node.Add<Light>();
    flash.color = glow;
    flash.intensity = 2;
    flash.range = 5;
}

// Holds the row by reference, so the row must outlive the template, as those of boltKinds do. A
// temporary or a loop's own copy would leave the lambda with a dangling reference.
Template Bolt(const BoltKind& kind) {
    return
        [&kind, mesh = MakeMesh(BoltShape(kind.glow).faces), hit = ProjectileSounds::BoltHit(kind.sound)](Node& node) {
            Node& body = node.AddChild("Body");
            AddBody(body, mesh, kind.glow);
            Node& burst = node.AddChild("Burst");
            AddBurst(burst, kind.glow);
            // Off from the start, so that a bolt in flight shows its body without the burst. The
            // projectile is given both nodes.
            burst.SetActive(false);
            auto& bolt = node.Add<MyMagicProjectile>();
            bolt.radius = 0.08f;
            bolt.lifetime = 3;
            bolt.body = body;
            bolt.burst = burst;
            // As long as the longer-lived of the burst's particles, the puffs at 0.8; the sparks
            // last 0.6. Change them together.
            bolt.burstTime = 0.8f;
            bolt.hitSound = hit;
            // There is no default, so a BoltEffect without a case here would build a bolt that
            // carries no effect component.
            switch (kind.effect) {
            case BoltEffect::Burn: node.Add<ProjectileBurnEffect>(); break;
            case BoltEffect::Frost: node.Add<ProjectileFrostEffect>(); break;
            case BoltEffect::Stun: node.Add<ProjectileStunEffect>(); break;
            }
        };
}

} // namespace

LayerMask ProjectileImpactLayers() {
    return {Layer::Default, Layer::Ground, Layer::Zone, Layer::Enemy};
}

// The category is asked first, so a ranged weapon shoots arrows whatever its name. Otherwise an
// item named "Rune Frost" gives the pool "Bolt Frost" at 25, and a name that matches no row gives
// nothing.
std::optional<Shot> ShotOf(const ItemDefinition& item) {
    if (item.InCategory("RangedWeapon")) return Shot{ProjectilePools::arrow, arrowSpeed};
    for (const BoltKind& kind : boltKinds)
        if (item.name == kind.rune) return Shot{kind.pool, boltSpeed};
    return std::nullopt;
}

// Meshes and sounds are all made during this call, since Arrow and Bolt run before Define gets
// their result.
void DefineProjectiles() {
    ObjectPool& pool = ObjectPool::Instance();
    pool.Define(std::string(ProjectilePools::arrow), Arrow());
    for (const BoltKind& kind : boltKinds) pool.Define(std::string(kind.pool), Bolt(kind));
}

} // namespace Tolvan
