// Held weapons that strike what the player aims at within their reach, and tools, which also mine a node of their
// kind.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "game/player/items/fp_item_base.h"
#include "game/world/spawners/mineable_resources.h"

namespace Tolvan {

class FPMeleeWeapon : public FPItemBase {
public:
    Ref<Node> audiosourceObject;
    AudioClip hitSound;
    float weaponAttack = 0;
    // In metres from the eyes.
    float range = 0;

protected:
    void Created() override;
    void OnItemUsed() override;
    virtual void PlayHitSound() const;

    // What the aim probe hits within reach, if anything.
    Collider* InReach() const;
    // Hurts what carries damage intake, and wears the weapon. Gives whether it did.
    bool Strike(const Collider& hit) const;
};

class FPTool final : public FPMeleeWeapon {
public:
    Tolvan::ToolType toolType = Tolvan::ToolType::Pickaxe;
    // Units taken from a node by one hit.
    float mineRate = 0;

    Tolvan::ToolType ToolType() const { return toolType; }

private:
    void Created() override;
    void OnItemUsed() override;
};

} // namespace Tolvan
