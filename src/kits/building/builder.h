// Puts building pieces in the world. In placement mode a see-through preview of the selected piece follows the
// player's aim, snaps to the nearest free socket that takes it and turns by steps; it is tinted by whether it may be
// placed where it is, and placing it there makes a piece that joins the structure.
#pragma once

#include "engine/core/color.h"
#include "engine/physics/physics.h"
#include "kits/building/building_piece.h"

#include <map>

namespace Tolvan {

enum class BuildMode { None, Placement };

class Builder final : public Component {
public:
    // Where placed pieces go. The builder's own node when it is not set.
    Ref<Node> placedHolder;
    // How near the aim must pass to a free socket to snap to it: enough for a thumb on a small screen.
    float snapRadius = 0.6f;
    float reach = 8;
    QueryFilter aimFilter;
    Color validTint{0.35f, 1, 0.35f, 0.5f};
    Color invalidTint{1, 0.3f, 0.3f, 0.5f};

    // Only on a change.
    Event<BuildMode> OnBuildModeChanged;
    // The placed piece, and the socket of another piece that it snapped to, if any.
    Event<BuildingPiece&, const SocketRef&> OnPiecePlaced;
    // The template of a preview that was to be placed where it may not stand.
    Event<BuildingPiece&> OnPieceFailedToPlace;
    // Around a piece that it made, which has joined the structure, been removed or begun to fall: what walks around
    // the buildings must look there again.
    Event<const Bounds&> OnStructureChanged;

    // The recipe fills a node with a BuildingPiece and what it looks and feels like. Names are unique.
    void Define(const std::string& name, const Template& recipe);
    BuildingPiece* FindTemplate(std::string_view name) const;

    BuildMode Mode() const { return mode; }
    void SetMode(BuildMode value);

    BuildingPiece* Selected() const { return selected.Get(); }
    // A template, or none. It begins unturned.
    void Select(BuildingPiece* piece);

    // Where the player looks, in the world. The preview follows it until the next call.
    void Aim(Vec3 origin, Vec3 direction);
    // By the selected piece's step, about its own axis, or about the one given.
    void RotatePreview();
    void RotatePreview(Vec3 axis);

    BuildingPiece* Preview() const { return preview.Get(); }
    bool IsPreviewValid() const { return valid; }
    SocketRef PreviewSocket() const { return snapped; }

    // Places a copy of the preview where it stands, or reports that it may not stand there. Nothing without one.
    void Place();

    // A piece made from its template, as a saved game puts it back. It joins the structure in its first frame.
    BuildingPiece& MakePiece(const BuildingPiece& piece, Vec3 position, Quat rotation);
    // A piece made elsewhere from one of its templates, which it is to tell of as of its own.
    void Adopt(BuildingPiece& piece) { piece.builder = *this; }

private:
    struct Snap {
        SocketRef socket;
        Transform pose;
        float distance = 0;
        float angle = 0;
        // From the piece's origin to the end of the aim.
        float offAim = 0;
    };

    static bool IsBetter(const Snap& candidate, const Snap& best);

    void Disabled() override { SetMode(BuildMode::None); }

    Node& Holder() const { return placedHolder ? *placedHolder : GetNode(); }
    void RefreshPreview();
    void DropPreview();
    void FollowAim();
    std::optional<Snap> NearestSocket(Vec3 from, Vec3 to, const Quat& unsnapped);
    void Tint() const;

    Ref<Node> templates;
    std::map<std::string, Ref<BuildingPiece>, std::less<>> byName;
    Ref<BuildingPiece> selected;
    Ref<BuildingPiece> preview;
    BuildMode mode = BuildMode::None;
    Vec3 aimOrigin{0};
    Vec3 aimDirection = Axis::forward;
    Quat turn = noRotation;
    SocketRef snapped;
    bool valid = false;
    // Kept, with its room, from one move of the preview to the next.
    std::vector<BuildingPiece*> nearby;
};

} // namespace Tolvan
