// The things of the world that the player can be guided to, by kind: each registers itself while it is enabled, and
// the tutorial or the story asks for a kind to be shown.
#pragma once

#include "engine/core/node.h"
#include "game/player/aim/outline_target.h"
#include "game/quests/story/world_target_type.h"

#include <map>
#include <vector>

namespace Tolvan {

class WorldTargetsModel;

class WorldTarget final : public Component, public IOutlineTarget, public Cloneable {
public:
    WorldTargetType type = WorldTargetType::None;
    std::vector<Ref<MeshRenderer>> renderers;
    // Where the pointer floats; over the object itself when unset.
    Ref<Node> pointerPosition;
    int pointerIndex = 0;
    int colorId = 0;

    WorldTargetType Type() const { return type; }
    int PointerIndex() const { return pointerIndex; }
    Node& PointerPosition() const { return pointerPosition ? *pointerPosition : GetNode(); }

    int GetColor() const override { return colorId; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override { return renderers; }

private:
    void Enabled() override;
    void Disabled() override;

    // Kept, so that what is switched off as the game ends asks nothing of a model that has gone.
    Ref<WorldTargetsModel> registry;
};

class WorldTargetsModel : public Component {
public:
    using TargetsByType = std::map<WorldTargetType, std::vector<Ref<WorldTarget>>>;

    void AddTarget(WorldTarget& target);
    void RemoveTarget(WorldTarget& target);

    // Only one kind is shown at a time: another replaces it.
    void ShowTarget(WorldTargetType type) const { OnShowTarget.Raise(type); }
    void HideTarget() const { OnHideTarget.Raise(); }

    // In the order in which they were enabled.
    const TargetsByType& TargetsDictionary() const { return targetsDictionary; }

    Event<WorldTargetType> OnShowTarget;
    Event<> OnHideTarget;
    Event<> OnTargetsDictionaryChanged;

private:
    TargetsByType targetsDictionary;
};

} // namespace Tolvan
