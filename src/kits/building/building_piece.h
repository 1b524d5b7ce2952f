// A building piece: the sockets by which other pieces join it, how its preview turns, and, once it is placed, what
// holds it up. A piece stands while it rests on the ground or is joined, piece by piece, to one that does.
#pragma once

#include "engine/core/node.h"

#include <string>
#include <vector>

namespace Tolvan {

class Builder;
class PieceCondition;

// A place on a piece where another piece may join it.
struct PieceSocket {
    // What the sockets of other pieces look for.
    std::string kind;
    // In the piece's own space. Its forward points out of the piece: two sockets that meet face each other.
    Vec3 position{0};
    Quat rotation = noRotation;
    // The kinds of socket on other pieces that may join this one.
    std::vector<std::string> accepts;

    bool Accepts(const PieceSocket& other) const;
};

enum class PieceState {
    // Read, never shown: what the previews and the placed pieces are copied from.
    Template,
    Preview,
    Placed,
    // Out of the structure: destroyed, or brought down for want of support.
    Removed,
};

class BuildingPiece;

// One socket of a piece in the world. An empty one stands for no socket.
struct SocketRef {
    Ref<BuildingPiece> piece;
    int index = -1;

    explicit operator bool() const { return piece && index >= 0; }
    const PieceSocket& Socket() const;
};

class BuildingPiece final : public Component, public Cloneable {
public:
    BuildingPiece() = default;
    // A copy is a template, whatever the original was: it has yet to find its own place in a structure.
    BuildingPiece(const BuildingPiece& original);

    std::string name;
    // Such a piece is placed only where one of its sockets meets a free socket of a placed piece.
    bool needsSocket = false;
    // In the piece's own space. The player turns the preview by steps about it.
    Vec3 rotationAxis = Axis::up;
    float rotationStepDegrees = 90;
    std::vector<PieceSocket> sockets;

    PieceState State() const { return state; }

    // Takes a placed piece out of the structure. Whatever has thereby lost its way to the ground falls. The piece
    // itself stays where it is, for its owner to destroy.
    void Remove();

    Transform SocketPose(int index) const;
    // Taken by no piece that still stands.
    bool IsSocketFree(int index) const;

    // Its conditions are the PieceCondition components on its node, in their order.
    std::vector<PieceCondition*> Conditions() const;
    template <class T>
    T* FindCondition() const {
        return GetNode().Get<T>();
    }

    bool IsOnGround() const { return onGround; }
    // The placed pieces that it is joined to, which hold it up as it holds them.
    std::vector<BuildingPiece*> Holders() const;

    // The support of pieces that were asleep was not looked at while they slept.
    void CheckSupport();

private:
    friend class Builder;
    friend void BringDownUnsupported(const std::vector<BuildingPiece*>& pieces);

    struct Join {
        Ref<BuildingPiece> other;
        // -1 for one piece standing on another without a socket.
        int ownSocket = -1;
        int otherSocket = -1;
    };

    // A piece placed by the builder settles at once; one that was made otherwise, as a saved game puts its pieces
    // back, settles in its first frame, when it has been moved to its place.
    void Started() override;

    // Joins every free socket of a placed piece that meets one of its own, or else the piece that it stands on.
    void Settle();
    void JoinTo(BuildingPiece& other, int ownSocket, int otherSocket);
    void LetGo();
    void Fall();
    bool IsAsleep() const;

    void Announce() const;

    std::vector<Join> joins;
    // The one that made it, which tells of each change to the structure.
    Ref<Builder> builder;
    PieceState state = PieceState::Template;
    bool onGround = false;
};

// Brings down, together, each group of joined pieces among those given that has no way to the ground.
void BringDownUnsupported(const std::vector<BuildingPiece*>& pieces);

} // namespace Tolvan
