/*
 * Builds the scene node for one placement out of a Prop that the island shares among equal
 * placements. The node takes the placement's transform and tint, and the prop's obstacles and
 * flames are added in its local space, so they move, turn and grow with it. Obstacles become
 * colliders, and each flame becomes a child with a light and a halo, joined by particles and sound
 * if it is large enough.
 */
#include "content/island/island_scene.h"
#include "content/shapes/palette.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/world/scenery.h"

namespace Tolvan {
namespace {

// Anything smaller burns behind glass.
constexpr float smallestOpenFlame = 0.4f;

void AddObstacle(Node& prop, const Obstacle& obstacle) {
    const auto& [kind, box] = obstacle;
    Node* node = &prop;
    Vec3 center = box.position;
    // An unturned obstacle can sit on the prop's own node, with its position as the collider's
    // center. A turned one needs a child to hold the rotation, and the exchange then moves the
    // position to that child and leaves the center at 0, as it would otherwise count twice.
    if (box.rotation != noRotation || kind == Obstacle::Kind::Floor) {
        node = &prop.AddChild("Collider");
        node->SetLocal({std::exchange(center, Vec3{0}), box.rotation});
        // The layer belongs to a whole node, so a floor gets a child even when it is not turned.
        // The rest of the prop stays off the ground layer.
        if (kind == Obstacle::Kind::Floor) node->layer = Layer::Ground;
    }
    if (kind == Obstacle::Kind::Post) {
        auto& post = node->Add<CapsuleCollider>();
        post.center = center;
        // Takes the wider side, so a post of 0.6 by 0.8 gets a radius of 0.4.
        post.radius = std::max(box.scale.x, box.scale.z) / 2;
        post.height = box.scale.y;
    } else {
        auto& block = node->Add<BoxCollider>();
        block.center = center;
        block.size = box.scale;
    }
}

void AddEmbersAndSmoke(Node& fire, const Flame& flame) {
    const float size = flame.size;
    fire.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                            .count = 10,
                                            .lifetime = 0.8f,
                                            .area = Vec3{0.15f * size},
                                            .velocity = {0, 1.1f * size, 0},
                                            .scatter = 0.25f * size,
                                            .startSize = 0.5f * size,
                                            .endSize = 0.04f,
                                            .startColor = WithAlpha(Palette::yellow, 0.7f),
                                            .endColor = flame.color});
    // The count is cut to a whole number: a flame of 0.5 has 4 puffs, which live for 2 seconds,
    // while its sparks stay at 10.
    fire.Add<ParticleEmitter>(ParticleStyle{.count = static_cast<int>(9 * size),
                                            .lifetime = 4 * size,
                                            .velocity = {0.15f, 1.3f, 0.05f},
                                            .scatter = 0.16f,
                                            .acceleration = {0.12f, 0, 0},
                                            .startSize = 0.3f * size,
                                            .endSize = 1.7f * size,
                                            .startColor = WithAlpha(Palette::darkRock, 0.35f),
                                            .endColor = WithAlpha(Palette::paleRock, 0.2f)});
}

void AddFlame(Node& prop, const Island& island, const Flame& flame) {
    Node& fire = prop.AddChild("Flame");
    fire.SetLocalPosition(flame.position + Axis::up * (0.4f * flame.size));
    const bool isOpen = flame.size >= smallestOpenFlame;
    auto& light = fire.Add<Light>();
    light.color = glm::mix(flame.color, Palette::yellow, 0.3f);
    light.intensity = 0.8f + 0.6f * flame.size;
    // A flame of 1 lights up to 15 away, and one of 0.3 still reaches 10.1.
    light.range = 8 + 7 * flame.size;
    light.flicker = isOpen ? 0.35f : 0.1f;

    // On a node of its own, so that its scale does not reach the particles and sound added to the
    // fire.
    Node& halo = fire.AddChild("Halo");
    halo.SetLocalScale(Vec3{0.5f + flame.size});
    halo.Add<BillBoard>();
    auto& glow = halo.Add<MeshRenderer>(island.Halo());
    glow.shading = Shading::Glow;
    glow.tint = flame.color;
    if (!isOpen) return;

    AddEmbersAndSmoke(fire, flame);
    auto& crackle = fire.Add<AudioSource>();
    crackle.clip = island.Crackle();
    crackle.loop = crackle.playsWhenEnabled = true;
    crackle.range = 6 + 8 * flame.size;
    crackle.SetVolume(0.6f * flame.size);
}

} // namespace

Node& AddProp(Node& parent, const Island& island, const Placement& placement) {
    const PropType& type = TypeOf(placement.kind);
    const Prop& prop = island.PropOf(placement);
    Node& node = parent.AddChild(std::string(type.name));
    node.SetLocal(placement.transform);
    auto& renderer = node.Add<MeshRenderer>(prop.mesh);
    renderer.tint = placement.tint;
    renderer.isTree = type.nature == PropType::Tree;
    renderer.blobRadius = type.blobRadius;
    // Set for rocks alone, whose drawn faces are what one collides with. Other props rely on their
    // obstacles.
    if (prop.solidFaces) node.Add<MeshCollider>(prop.solidFaces);
    for (const Obstacle& obstacle : prop.obstacles) AddObstacle(node, obstacle);
    for (const Flame& flame : prop.flames) AddFlame(node, island, flame);
    return node;
}

} // namespace Tolvan
