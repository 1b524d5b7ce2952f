// A fixture with buildable ground and a builder that knows a foundation, a floor and a wall, far enough from the origin
// for rounding to matter. Foundations stand on the ground; floors hang from the edges of foundations and floors;
// walls stand on those edges and on each other; a chest stands on any of them.
#pragma once

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "kits/building/builder.h"
#include "kits/building/piece_conditions.h"
#include "support/physics_test.h"

namespace Tolvan {

class BuildingTest : public PhysicsTest {
protected:
    static constexpr Vec3 home{300, 20, -150};
    static constexpr int groundLayer = 1;

    BuildingTest() {
        Node& ground = AddBlock(root, home - Axis::up, {200, 2, 200}, groundLayer).GetNode();
        ground.name = "Ground";
        builder.Define("Foundation", [](Node& node) {
            Solid(node, {0, 0.5f, 0}, {3, 1, 3});
            auto& piece = node.Add<BuildingPiece>();
            Edges(piece, 1.5f, 1, "FoundationEdge", {"FoundationEdge", "FloorEdge", "StairsTop"});
            auto& collision = node.Add<CollisionCondition>();
            collision.requiresBuildableSurface = true;
            collision.buildableLayers = {groundLayer};
            node.Add<PhysicsCondition>();
            node.AddChild("Look").Add<MeshRenderer>(
                MakeMesh(std::array{Face{{Corner{{0, 1, 0}}, Corner{{0, 1, 1}}, Corner{{1, 1, 0}}}}}));
        });
        builder.Define("Floor", [](Node& node) {
            Solid(node, {0, -0.1f, 0}, {3, 0.2f, 3});
            auto& piece = node.Add<BuildingPiece>();
            piece.needsSocket = true;
            Edges(piece, 1.5f, 0, "FloorEdge", {"FloorEdge"});
            node.Add<CollisionCondition>();
            node.Add<PhysicsCondition>();
        });
        builder.Define("Wall", [](Node& node) {
            Solid(node, {0, 1.25f, 0}, {3, 2.5f, 0.2f});
            auto& piece = node.Add<BuildingPiece>();
            piece.needsSocket = true;
            piece.sockets = {{"WallBottom", Vec3{0}, noRotation, {}},
                             {"WallTop", {0, 2.5f, 0}, noRotation, {"WallBottom"}}};
            node.Add<CollisionCondition>();
            node.Add<PhysicsCondition>();
        });
        // A ramp 3 m long up to the edge of a foundation, which may rest on the ground.
        builder.Define("Stairs", [](Node& node) {
            const Quat slope = FromEuler({-glm::degrees(std::atan(1.0f / 3)), 0, 0});
            Node& ramp = node.AddChild("Ramp");
            ramp.SetLocal({Vec3{0, 0.5f, 0} - slope * Axis::up * 0.1f, slope});
            Solid(ramp, Vec3{0}, {2, 0.2f, 3.1f});
            auto& piece = node.Add<BuildingPiece>();
            piece.needsSocket = true;
            piece.sockets = {{"StairsTop", {0, 1, 1.5f}, noRotation, {}}};
            node.Add<CollisionCondition>().blockingLayers = ~LayerMask{groundLayer};
            node.Add<PhysicsCondition>();
        });
        // Put down anywhere on a piece, but not on the bare ground.
        builder.Define("Chest", [](Node& node) {
            Solid(node, {0, 0.4f, 0}, {1, 0.8f, 0.6f});
            node.Add<BuildingPiece>();
            node.Add<CollisionCondition>();
            node.Add<PhysicsCondition>();
        });
        node.SetActive(true);
        builder.OnPiecePlaced.Add(this, [this](BuildingPiece& piece, const SocketRef& socket) {
            placed.emplace_back(piece);
            sockets.push_back(socket);
        });
        builder.OnPieceFailedToPlace.Add(this, [this](BuildingPiece& piece) { failed.emplace_back(piece); });
        RunFrames();
    }

    // Looks straight down at the place, from above.
    void AimAt(Vec2 place) { builder.Aim(home + Vec3{place.x, 6, place.y}, -Axis::up); }

    void Choose(std::string_view name) {
        builder.SetMode(BuildMode::None);
        builder.Select(builder.FindTemplate(name));
        builder.SetMode(BuildMode::Placement);
    }

    // The piece placed there, which the test requires.
    BuildingPiece& PlaceAt(std::string_view name, Vec2 place) {
        Choose(name);
        AimAt(place);
        const std::size_t before = placed.size();
        builder.Place();
        Require(placed.size() == before + 1, "the piece could not be placed");
        return *placed.back();
    }

    Vec3 PreviewPlace() const { return builder.Preview()->GetNode().Position() - home; }

    Graphics graphics;
    Node& node = root.AddInactiveChild("Builder");
    Builder& builder = node.Add<Builder>();
    std::vector<Ref<BuildingPiece>> placed;
    std::vector<SocketRef> sockets;
    std::vector<Ref<BuildingPiece>> failed;

private:
    static void Solid(Node& node, Vec3 center, Vec3 size) {
        auto& box = node.Add<BoxCollider>();
        box.center = center;
        box.size = size;
    }

    // A socket of the kind, and a slot for a wall, in the middle of each edge of a square, facing out.
    static void Edges(BuildingPiece& piece, float half, float height, const std::string& kind,
                      const std::vector<std::string>& accepts) {
        for (const Vec3 out : {Axis::forward, Axis::right, -Axis::forward, -Axis::right}) {
            const Vec3 place = out * half + Axis::up * height;
            piece.sockets.push_back({kind, place, LookRotation(out), accepts});
            piece.sockets.push_back({"WallSlot", place, LookRotation(out), {"WallBottom"}});
        }
    }
};

} // namespace Tolvan
