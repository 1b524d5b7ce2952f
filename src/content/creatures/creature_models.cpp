/*
 * Turns a creature's look into a tree of nodes with meshes, hit boxes and the points that other
 * code needs. BuildCreatureBody hangs a view under the enemy and picks a builder by body plan; the
 * builder places joints through Builder, which asks CreatureMeshes for each part's mesh and
 * records the renderers and boxes in the body. Meshes are kept by part variant and shared between
 * creatures of a kind. Joint names come mostly from Joints, and positions are relative to the
 * parent joint.
 */
#include "content/creatures/creature_models.h"

#include "content/creatures/creature_parts.h"
#include "engine/physics/collider.h"
#include "game/framework/layers.h"

namespace Tolvan {
namespace {

// Holds references to the caller's body and mesh store, so its const methods still add to both,
// and it must not outlive them.
struct Builder {
    TargetID kind;
    CreatureBody& body;
    CreatureMeshes& meshes;

    // A part with no shape still gets its joint, only without a renderer, so children can hang
    // from it and the names stay the same for each kind of a plan.
    Node& Joint(Node& parent, std::string_view name, Vec3 at, CreaturePart part) const {
        Node& joint = parent.AddChild(std::string(name));
        joint.SetLocalPosition(at);
        if (const MeshPtr& mesh = meshes.Of(PartVariant(kind, part))) {
            auto& renderer = joint.Add<MeshRenderer>(mesh);
            body.renderers.emplace_back(&renderer);
        }
        return joint;
    }

    // The node hangs from the view and not from a joint, so a swinging limb does not carry the box
    // along. The centre is therefore measured from the view's origin.
    void HitBox(std::string_view name, Vec3 centre, Vec3 size) const {
        Node& node = body.view->AddChild(std::string(name));
        node.layer = Layer::Enemy;
        auto& box = node.Add<BoxCollider>();
        box.center = centre;
        box.size = size;
        body.hitBoxes.emplace_back(&node);
    }
};

void BuildFourLegged(const Builder& b, const CreatureLook& look, const Frame& frame) {
    using enum CreaturePart;
    const Vec3 t = look.torso * look.size;
    const bool shelled = look.plan == BodyPlan::Shelled;
    Node& torso = b.Joint(*b.body.view, Joints::body, {0, frame.bodyHeight, 0}, Torso);
    b.Joint(torso, Joints::head, shelled ? Vec3{0, -t.y * 0.05f, t.z * 0.95f} : Vec3{0, t.y * 0.45f, t.z * 0.85f},
            Head);
    b.Joint(torso, Joints::tail, {0, shelled || look.family == Family::Crocodile ? 0 : t.y * 0.3f, -t.z * 0.9f}, Tail);
    // Legs hang from the torso, whose origin is at bodyHeight, so this brings their tops back to
    // legLength above the ground. With a leg of 0.3 and a body at 0.5 it is -0.2.
    const float hip = frame.legLength - frame.bodyHeight;
    const float across = t.x * (look.family == Family::Crocodile ? 0.8f : shelled ? 0.7f : 0.6f);
    const std::array parts{LegFrontLeft, LegFrontRight, LegBackLeft, LegBackRight};
    // Even legs are left, odd ones right, and the first two are in front: leg 2 is back left.
    // Joints::fourLegs and the parts above must keep this order.
    for (int leg = 0; leg < 4; ++leg)
        b.Joint(torso, Joints::fourLegs[leg],
                {leg % 2 == 0 ? -across : across, hip, leg < 2 ? t.z * 0.6f : -t.z * 0.6f}, parts[leg]);
    b.body.shootPoint = &b.body.view->AddChild("ShootPoint");
    b.body.shootPoint->SetLocalPosition({0, frame.bodyHeight + t.y * 0.5f, t.z + look.headSize * look.size});
    b.HitBox("HitBody", {0, frame.bodyHeight, 0}, {t.x * 2, t.y * 2, t.z * 2});
    b.HitBox("HitHead", {0, frame.bodyHeight + t.y * 0.4f, t.z + look.headSize * look.size * 0.8f},
             Vec3{look.headSize * look.size * 1.8f});
}

void BuildTwoLegged(const Builder& b, const CreatureLook& look, const Frame& frame) {
    using enum CreaturePart;
    const float s = look.size;
    const Vec3 t = look.torso * s;
    const float lean = glm::radians(look.hump * 45);
    // The shoulders turn about the hips, so a bent creature's are lower and further forward but
    // equally far from the hip joint.
    const Vec3 shoulders{0, frame.shoulderHeight * std::cos(lean), frame.shoulderHeight * std::sin(lean)};
    Node& torso = b.Joint(*b.body.view, Joints::body, {0, frame.legLength, 0}, Torso);
    b.Joint(torso, Joints::head, shoulders + Vec3{0, look.headSize * s * 0.2f, look.headSize * s * 0.2f}, Head);
    const float reach = look.limbRadius * s;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;
        Node& arm = b.Joint(torso, Joints::arms[side], shoulders + Vec3{x * (t.x + reach), -reach, 0},
                            side == 0 ? ArmLeft : ArmRight);
        b.Joint(arm, side == 0 ? "OffHand" : "Hand", {x * reach * 0.3f, -frame.armLength, 0.04f * s},
                side == 0 ? OffHandGear : HandGear);
        Node& thigh = b.Joint(torso, Joints::thighs[side], {x * t.x * 0.5f, 0, 0}, Thigh);
        b.Joint(thigh, Joints::shins[side], {0, -frame.legLength / 2, 0}, Shin);
    }
    b.body.shootPoint = &torso.AddChild("ShootPoint");
    b.body.shootPoint->SetLocalPosition(shoulders + Vec3{0, 0, 0.4f * s});
    const float height = frame.height;
    // Half the height as the centre puts the bottom of the box on the ground. The depth has a
    // floor, as a skeleton's torso is only 0.2 deep and its box becomes 0.3.
    b.HitBox("HitBody", {0, (frame.legLength + shoulders.y) / 2, shoulders.z / 2},
             {frame.halfWidth * 2, frame.legLength + shoulders.y, std::max(t.z * 2, 0.3f * s)});
    const float head = look.headSize * s * 2.2f;
    b.HitBox("HitHead", {0, height - head / 2, shoulders.z}, Vec3{head});
}

void BuildManyLegged(const Builder& b, const CreatureLook& look, const Frame& frame) {
    using enum CreaturePart;
    const Vec3 t = look.torso * look.size;
    const bool crab = look.family == Family::Crab;
    Node& torso = b.Joint(*b.body.view, Joints::body, {0, frame.bodyHeight, 0}, Torso);
    b.Joint(torso, Joints::head, crab ? Vec3{0, t.y * 0.5f, t.z * 0.8f} : Vec3{0, 0, t.z * 0.75f}, Head);
    const std::array parts{LegLeft1, LegLeft2, LegLeft3, LegRight1, LegRight2, LegRight3};
    for (int leg = 0; leg < 6; ++leg) {
        // Legs 0 to 2 are on the left and 3 to 5 on the right, each counted from the front. A
        // crab's pairs sit evenly about the middle at 0.35, 0 and -0.35 of t.z; a crawler's sit
        // further forward at 0.45, 0.15 and -0.15.
        const auto pair = static_cast<float>(leg % 3);
        const float z = crab ? t.z * (0.35f - 0.35f * pair) : t.z * (0.45f - 0.3f * pair);
        b.Joint(torso, Joints::manyLegs[leg], {leg < 3 ? -t.x * 0.85f : t.x * 0.85f, 0, z}, parts[leg]);
    }
    for (int side = 0; side < 2; ++side)
        b.Joint(torso, Joints::claws[side],
                {(side == 0 ? -1.0f : 1.0f) * t.x * (crab ? 0.6f : 0.3f), 0, t.z * (crab ? 0.85f : 1.25f)},
                side == 0 ? ClawLeft : ClawRight);
    b.body.shootPoint = &b.body.view->AddChild("ShootPoint");
    b.body.shootPoint->SetLocalPosition({0, frame.bodyHeight + t.y, t.z * 1.2f});
    b.HitBox("HitBody", {0, frame.bodyHeight, 0}, {t.x * 2.2f, t.y * 2.2f, t.z * 2.2f});
    // The front box is 1.2 claws long and centred 0.6 claws ahead of the torso, so it begins just
    // at the torso's front. For the crab of size 2.4 with a claw factor of 1.9, claws is 0.2 * 2.4
    // * 1.9 = 0.912.
    const float claws = look.legLength * look.size * look.bigClaw;
    b.HitBox("HitFront", {0, frame.bodyHeight, t.z + claws * 0.6f},
             {t.x * 1.6f + claws, t.y * 2 + claws * 0.4f, claws * 1.2f});
}

} // namespace

const MeshPtr& CreatureMeshes::Of(int partVariant) {
    auto found = meshes.find(partVariant);
    if (found == meshes.end()) {
        // A trial shape shows whether the part has any faces. An empty one is stored as null, so
        // it is not tried again, and Joint takes null to mean no renderer.
        const bool empty = CreaturePartShape(partVariant, Form(2)).faces.empty();
        found = meshes.emplace(partVariant, empty ? nullptr : MeshOf(CreaturePartShape, partVariant)).first;
    }
    return found->second;
}

// Fills the store ahead of time, so that building a body later finds its meshes ready.
void CreatureMeshes::MakeAll() {
    for (auto kind = static_cast<int>(TargetID::Boar); kind <= static_cast<int>(TargetID::SkeletonMiner); ++kind)
        for (int part = 0; part < static_cast<int>(CreaturePart::Count); ++part)
            Of(PartVariant(TargetID(kind), CreaturePart(part)));
}

CreatureBody BuildCreatureBody(TargetID kind, Node& enemy, CreatureMeshes& meshes) {
    const CreatureLook& look = LookOf(kind);
    const Frame frame = FrameOf(look);
    CreatureBody body;
    body.view = &enemy.AddChild("View");
    const Builder builder{kind, body, meshes};
    switch (look.plan) {
    case BodyPlan::FourLegged:
    case BodyPlan::Shelled: BuildFourLegged(builder, look, frame); break;
    case BodyPlan::TwoLegged: BuildTwoLegged(builder, look, frame); break;
    case BodyPlan::ManyLegged: BuildManyLegged(builder, look, frame); break;
    }
    body.headPivot = &body.view->AddChild("HeadPivot");
    body.headPivot->SetLocalPosition({0, frame.height + 0.3f, 0});
    // One shadow blob serves the whole creature, so all are cleared before the first renderer gets
    // its own. The builders make the torso first, so that is the torso's wherever it has a mesh.
    // With a half width of 0.3 and a length of 1.2, the radius is 0.4 * 1.3 = 0.52.
    for (const Ref<MeshRenderer>& renderer : body.renderers) renderer->blobRadius = 0;
    if (!body.renderers.empty())
        body.renderers.front()->blobRadius = std::max(frame.halfWidth, frame.length / 3) * 1.3f;
    return body;
}

} // namespace Tolvan
