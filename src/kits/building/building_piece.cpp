/*
 * Joins placed pieces into a graph, kept as matching entries on both sides, and drops those that
 * no longer reach the ground through it. Settle makes a piece's joins and decides whether it is
 * grounded; Remove and Fall cut them. Remove and CheckSupport hand pieces to BringDownUnsupported,
 * which searches from each through its holders. Holders are simply the placed pieces it is joined
 * to, with no above or below, so support runs both ways along a join.
 */
#include "kits/building/building_piece.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "kits/building/builder.h"
#include "kits/building/piece_conditions.h"
#include "kits/building/surface_probe.h"

#include <algorithm>
#include <ranges>

namespace Tolvan {
namespace {

// Sockets this close together meet.
constexpr float meeting = 0.05f;
// How far from a socket the colliders of the piece that has it may end: a floor stops short of the walls at its edges.
constexpr float socketInset = 0.5f;

// Drops a piece that has lost its support and tips it a little, then destroys it.
class Tumble final : public Component {
public:
    float seconds = 1.5f;

private:
    void PhysicsStep() override {
        const auto step = static_cast<float>(Time::physicsStepSeconds);
        speed += Physics::gravity * step;
        Node& node = GetNode();
        node.SetPosition(node.Position() - Axis::up * speed * step);
        // Forty degrees a second, so about 60 in 1.5 seconds.
        node.SetRotation(glm::angleAxis(glm::radians(40.0f) * step, tipAxis) * node.Rotation());
        elapsed += step;
        if (elapsed >= seconds) node.Destroy();
    }

    Vec3 tipAxis = Axis::right;
    float speed = 0;
    float elapsed = 0;
};

} // namespace

bool PieceSocket::Accepts(const PieceSocket& other) const {
    return std::ranges::find(accepts, other.kind) != accepts.end();
}

const PieceSocket& SocketRef::Socket() const {
    return piece->sockets.at(static_cast<std::size_t>(index));
}

// State, joins, ground and builder are left at their defaults, so a clone begins outside the
// structure and settles for itself. A new field must be listed here to reach clones.
BuildingPiece::BuildingPiece(const BuildingPiece& original)
    : Component(original),
      name(original.name),
      needsSocket(original.needsSocket),
      rotationAxis(original.rotationAxis),
      rotationStepDegrees(original.rotationStepDegrees),
      sockets(original.sockets) {}

void BuildingPiece::Remove() {
    if (state != PieceState::Placed) return;
    // Taken first, because LetGo clears the joins that Holders reads.
    std::vector<BuildingPiece*> held = Holders();
    LetGo();
    state = PieceState::Removed;
    Announce();
    BringDownUnsupported(held);
}

Transform BuildingPiece::SocketPose(int index) const {
    const PieceSocket& socket = sockets.at(static_cast<std::size_t>(index));
    return GetNode().World().ToOuter(Transform{socket.position, socket.rotation});
}

// A join to a piece that is gone or no longer placed does not take the socket, nor does one made
// by standing on a piece, whose index is -1.
bool BuildingPiece::IsSocketFree(int index) const {
    return std::ranges::none_of(joins, [index](const Join& join) {
        return join.ownSocket == index && join.other && join.other->state == PieceState::Placed;
    });
}

std::vector<PieceCondition*> BuildingPiece::Conditions() const {
    std::vector<PieceCondition*> found;
    GetNode().ForEachComponent([&found](Component& component) {
        if (auto* condition = dynamic_cast<PieceCondition*>(&component)) found.push_back(condition);
    });
    return found;
}

std::vector<BuildingPiece*> BuildingPiece::Holders() const {
    std::vector<BuildingPiece*> holders;
    for (const Join& join : joins)
        if (join.other && join.other->state == PieceState::Placed && std::ranges::count(holders, join.other.Get()) == 0)
            holders.push_back(join.other.Get());
    return holders;
}

void BuildingPiece::CheckSupport() {
    BringDownUnsupported({this});
}

void BuildingPiece::Started() {
    // Place settles its piece itself and a preview has another state; neither may settle here.
    if (state == PieceState::Template) Settle();
}

void BuildingPiece::Settle() {
    // Set before any join: IsSocketFree counts only placed pieces, so a neighbour's socket taken
    // in this loop would otherwise still seem free.
    state = PieceState::Placed;
    const auto* collision = FindCondition<CollisionCondition>();
    std::vector<BuildingPiece*> nearby;
    for (int own = 0; own < static_cast<int>(sockets.size()); ++own) {
        const Vec3 place = SocketPose(own).position;
        // The wide box only gathers neighbours, whose colliders may stop short of the socket; the
        // meeting distance below decides.
        PiecesNear(Bounds{place, place}.Grown(socketInset), GetNode(), nearby);
        for (BuildingPiece* other : nearby) {
            for (int theirs = 0; theirs < static_cast<int>(other->sockets.size()); ++theirs) {
                const PieceSocket& mine = sockets[static_cast<std::size_t>(own)];
                const PieceSocket& their = other->sockets[static_cast<std::size_t>(theirs)];
                if ((mine.Accepts(their) || their.Accepts(mine)) && other->IsSocketFree(theirs) &&
                    glm::distance(other->SocketPose(theirs).position, place) <= meeting)
                    JoinTo(*other, own, theirs);
            }
        }
    }
    const float reach = collision ? collision->surfaceReach : CollisionCondition{}.surfaceReach;
    Collider* below = joins.empty() ? SurfaceUnder(*this, reach) : nullptr;
    BuildingPiece* standsOn = below ? below->GetNode().FindAbove<BuildingPiece>() : nullptr;
    if (standsOn && standsOn->state == PieceState::Placed) JoinTo(*standsOn, -1, -1);
    // A piece without joins counts as grounded even if nothing was found below. One that requires
    // a buildable surface does too when joined only by sockets, so it does not fall with its
    // neighbour.
    onGround = joins.empty() || (collision && collision->requiresBuildableSurface && !standsOn);
    Announce();
}

void BuildingPiece::Announce() const {
    if (builder) builder->OnStructureChanged.Raise(WorldBoundsOf(GetNode()));
}

void BuildingPiece::JoinTo(BuildingPiece& other, int ownSocket, int otherSocket) {
    joins.push_back({other, ownSocket, otherSocket});
    other.joins.push_back({*this, otherSocket, ownSocket});
}

void BuildingPiece::LetGo() {
    for (const Join& join : joins)
        if (join.other) std::erase_if(join.other->joins, [this](const Join& back) { return back.other.Get() == this; });
    joins.clear();
}

void BuildingPiece::Fall() {
    LetGo();
    state = PieceState::Removed;
    Announce();
    Node& node = GetNode();
    for (const Ref<Collider>& collider : node.FindAllBelow<Collider>()) collider->SetEnabled(false);
    auto* physics = FindCondition<PhysicsCondition>();
    if (physics) physics->OnAffectedByPhysics.Raise();
    // A listener may have destroyed the piece or switched it off.
    if (!Exists() || !node.IsActiveInTree()) return;
    node.Add<Tumble>().seconds = physics ? physics->fallSeconds : PhysicsCondition{}.fallSeconds;
}

bool BuildingPiece::IsAsleep() const {
    const auto* physics = FindCondition<PhysicsCondition>();
    return physics && physics->IsSleeping();
}

// Walks the joins outward from each start until some piece is grounded. If B is removed from a
// chain A, B, C with only A on the ground, the starts are A and C: A is grounded at once, while C
// finds nothing and falls.
void BringDownUnsupported(const std::vector<BuildingPiece*>& pieces) {
    // Every piece of a group that reached the ground is held up, though the search stopped short of the rest of the
    // group; a later search that meets one of them has found the ground too.
    std::vector<ObjectId> held;
    std::vector<ObjectId> seen;
    // Refs, as listeners told of a fall may destroy others of the group.
    std::vector<Ref<BuildingPiece>> group;
    for (BuildingPiece* start : pieces) {
        if (start->State() != PieceState::Placed || std::ranges::count(held, start->Id()) > 0) continue;
        group.assign(1, *start);
        seen.assign(1, start->Id());
        bool grounded = false;
        for (std::size_t next = 0; next < group.size() && !grounded; ++next) {
            grounded = group[next]->IsOnGround() || std::ranges::count(held, group[next]->Id()) > 0;
            for (BuildingPiece* holder : group[next]->Holders()) {
                if (std::ranges::count(seen, holder->Id()) > 0) continue;
                seen.push_back(holder->Id());
                group.emplace_back(*holder);
            }
        }
        if (grounded) {
            held.insert(held.end(), seen.begin(), seen.end());
            continue;
        }
        // State is read again because listeners run between falls. A sleeping piece stays placed.
        for (const Ref<BuildingPiece>& piece : group)
            if (piece && piece->State() == PieceState::Placed && !piece->IsAsleep()) piece->Fall();
    }
}

} // namespace Tolvan
