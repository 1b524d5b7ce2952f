/*
 * Keeps inactive templates by name and clones them, into a see-through preview or into placed
 * pieces. Changes of aim, turn, mode or selection lead to FollowAim, which casts the aim, looks
 * for a socket near it, poses the preview and works out whether it may stand there. Place asks
 * that again before it makes the real piece, then follows the aim once more, as the new piece
 * changes what is free.
 */
#include "kits/building/builder.h"

#include "engine/render/mesh_renderer.h"
#include "kits/building/piece_conditions.h"
#include "kits/building/surface_probe.h"

#include <algorithm>
#include <numbers>

namespace Tolvan {
namespace {

// Within this, two sockets are as near as each other, and the one that keeps the preview's turn is taken; of those
// that keep it as well, the one that puts the piece nearer where the player looks, as on the inner side of a wall.
constexpr float asNear = 0.001f;
// In radians, about 0.57 degrees: turns this close count as equal, and offAim decides.
constexpr float asStraight = 0.01f;

// Here length is squared, which makes share run from 0 to 1; a segment without length is measured
// as a point.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? glm::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, from + along * share);
}

// A quaternion and its negative are one rotation, hence abs; min keeps a dot rounded above 1 from
// giving NaN.
float AngleBetween(const Quat& a, const Quat& b) {
    return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

// Facing along the aim, level.
Quat Heading(Vec3 direction) {
    const Vec3 level{direction.x, 0, direction.z};
    return glm::dot(level, level) > 1e-8f ? LookRotation(level) : noRotation;
}

} // namespace

void Builder::Define(const std::string& name, const Template& recipe) {
    if (!templates) templates = GetNode().AddInactiveChild("Templates");
    Node& node = templates->AddInactiveChild(name);
    recipe(node);
    auto* piece = node.Get<BuildingPiece>();
    Require(piece != nullptr, "a building piece's recipe makes no BuildingPiece");
    Require(!byName.contains(name), "two building pieces have one name");
    piece->name = name;
    byName.emplace(name, *piece);
}

BuildingPiece* Builder::FindTemplate(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.Get();
}

void Builder::SetMode(BuildMode value) {
    if (mode == value) return;
    mode = value;
    RefreshPreview();
    OnBuildModeChanged.Raise(mode);
}

void Builder::Select(BuildingPiece* piece) {
    selected = piece;
    turn = noRotation;
    RefreshPreview();
}

void Builder::Aim(Vec3 origin, Vec3 direction) {
    aimOrigin = origin;
    // A zero direction has no unit vector, so the last one stays.
    if (glm::dot(direction, direction) > 0) aimDirection = glm::normalize(direction);
    FollowAim();
}

void Builder::RotatePreview() {
    if (selected) RotatePreview(selected->rotationAxis);
}

void Builder::RotatePreview(Vec3 axis) {
    if (!selected || glm::dot(axis, axis) == 0) return;
    // Multiplied on the right, the step goes about the piece's axis as already turned; normalizing
    // keeps rounding from piling up over many steps.
    turn = glm::normalize(turn * glm::angleAxis(glm::radians(selected->rotationStepDegrees), glm::normalize(axis)));
    FollowAim();
}

void Builder::Place() {
    if (!preview) return;
    FollowAim();
    if (!valid) {
        OnPieceFailedToPlace.Raise(*selected);
        return;
    }
    // A copy, as a listener that changes the aim or mode overwrites snapped while the event still
    // refers to it.
    const SocketRef taken = snapped;
    BuildingPiece& placed = MakePiece(*selected, preview->GetNode().Position(), preview->GetNode().Rotation());
    // Settled now and not in its first frame, so that its joins exist for the listeners and for
    // the next socket search.
    placed.Settle();
    OnPiecePlaced.Raise(placed, taken);
    // It now stands where the preview is.
    FollowAim();
}

BuildingPiece& Builder::MakePiece(const BuildingPiece& piece, Vec3 position, Quat rotation) {
    Node& node = piece.GetNode().Clone();
    node.SetParent(Holder(), Keep::Local);
    node.SetPosition(position);
    node.SetRotation(rotation);
    auto& made = *node.Get<BuildingPiece>();
    made.builder = *this;
    node.SetActive(true);
    return made;
}

void Builder::RefreshPreview() {
    const bool wanted = mode == BuildMode::Placement && selected;
    DropPreview();
    if (!wanted) return;
    Node& node = selected->GetNode().Clone();
    node.SetParent(GetNode(), Keep::Local);
    auto& piece = *node.Get<BuildingPiece>();
    // Started settles only pieces in the Template state, so this keeps the preview out of the
    // structure.
    piece.state = PieceState::Preview;
    // It must be seen through by the aim, and by the tests of where it may stand.
    for (const Ref<Collider>& collider : node.FindAllBelow<Collider>(Search::All)) collider->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : node.FindAllBelow<MeshRenderer>(Search::All))
        renderer->shading = Shading::Translucent;
    node.SetActive(true);
    preview = piece;
    FollowAim();
}

void Builder::DropPreview() {
    if (preview) preview->GetNode().Destroy();
    preview = {};
    snapped = {};
    valid = false;
}

void Builder::FollowAim() {
    if (!preview) return;
    const auto hit = Physics::Raycast(aimOrigin, aimDirection, reach, aimFilter);
    const float length = hit ? hit->distance : reach;
    const Vec3 aimed = aimOrigin + aimDirection * length;
    const Quat unsnapped = Heading(aimDirection) * turn;

    // The search goes snapRadius past the aimed point, to reach sockets just behind the surface
    // hit: 8.6 long with the default reach of 8 and no hit.
    const auto snap = NearestSocket(aimOrigin, aimed + aimDirection * snapRadius, unsnapped);
    snapped = snap ? snap->socket : SocketRef{};
    Node& node = preview->GetNode();
    node.SetPosition(snap ? snap->pose.position : aimed);
    node.SetRotation(snap ? snap->pose.rotation : unsnapped);

    // Conditions can only refuse, and they are asked after the preview has its new pose.
    valid = snap || !preview->needsSocket;
    node.ForEachComponent([&](Component& component) {
        if (const auto* rule = dynamic_cast<const PieceCondition*>(&component))
            valid = valid && rule->Allows(*preview, snap.has_value());
    });
    Tint();
}

// Each measure counts only when the one before it ties. Against a best at 0.300, a candidate at
// 0.2995 is within asNear, so the angle decides.
bool Builder::IsBetter(const Snap& candidate, const Snap& best) {
    if (candidate.distance < best.distance - asNear) return true;
    if (candidate.distance > best.distance + asNear) return false;
    if (candidate.angle < best.angle - asStraight) return true;
    return candidate.angle <= best.angle + asStraight && candidate.offAim < best.offAim;
}

std::optional<Builder::Snap> Builder::NearestSocket(Vec3 from, Vec3 to, const Quat& unsnapped) {
    const Quat halfTurn = glm::angleAxis(std::numbers::pi_v<float>, Axis::up);
    // A beam around the aim, which in a large base holds far fewer pieces than the box around it.
    const float length = glm::distance(from, to);
    // These are half extents, with snapRadius added at both ends: an aim 4 long gives 2.6. The
    // corners lie farther out than snapRadius, so the distance is still tested below.
    const OrientedBox beam{
        (from + to) / 2.0f, {snapRadius, snapRadius, length / 2 + snapRadius}, LookRotation(to - from)};
    std::optional<Snap> best;
    PiecesNear(beam, preview->GetNode(), nearby);
    for (BuildingPiece* piece : nearby) {
        for (int index = 0; index < static_cast<int>(piece->sockets.size()); ++index) {
            if (!piece->IsSocketFree(index)) continue;
            const Transform socket = piece->SocketPose(index);
            const float distance = DistanceToSegment(socket.position, from, to);
            if (distance > snapRadius) continue;
            for (const PieceSocket& own : preview->sockets) {
                if (!piece->sockets[static_cast<std::size_t>(index)].Accepts(own)) continue;
                // Solved so that the two sockets face each other, half a turn apart; the place
                // then brings them to one point. An unturned own socket at (0, 0, -1) against an
                // unturned one at (5, 0, 0) puts the piece at (5, 0, -1).
                const Quat rotation = glm::normalize(socket.rotation * halfTurn * glm::inverse(own.rotation));
                const Vec3 place = socket.position - rotation * own.position;
                const Snap candidate{{*piece, index},
                                     {place, rotation},
                                     distance,
                                     AngleBetween(rotation, unsnapped),
                                     glm::distance(place, to)};
                if (!best || IsBetter(candidate, *best)) best = candidate;
            }
        }
    }
    return best;
}

void Builder::Tint() const {
    ForEachBelow<MeshRenderer>(preview->GetNode(),
                               [this](MeshRenderer& renderer) { renderer.tint = valid ? validTint : invalidTint; });
}

} // namespace Tolvan
