// Marks something that the player can act on when aiming at it: what kind of action it offers, and how it is outlined.
#pragma once

#include "engine/core/node.h"
#include "game/player/aim/outline_target.h"

#include <vector>

namespace Tolvan {

enum class InteractionObjectID {
    None = 0,
    Pickup = 1,
    Loot = 2,
    CraftMachine = 3,
    Sleep = 4,
    ActivateByItems = 5,
    MainQuest = 6,
    DungeonEntrance = 7,
    PuzzleSwitch = 8,
    Fish = 9,
};

class InteractionObject : public Component, public Cloneable, public IOutlineTarget {
public:
    Tolvan::InteractionObjectID interactionObjectID = Tolvan::InteractionObjectID::None;
    int outlineColor = 0;
    std::vector<Ref<MeshRenderer>> renderers;
    // Then the renderers are found on first use, below the holder or else below this object.
    bool autoUpdateRenderers = false;
    Ref<Node> rendersHolderObject;

    Tolvan::InteractionObjectID InteractionObjectID() const { return interactionObjectID; }

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override;

private:
    void Disabled() override { OnDeactivate.Raise(*this); }
};

} // namespace Tolvan
