// An enemy's voice: the clips that it plays for each moment of a fight, by id.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

#include <cstdint>
#include <map>

namespace Tolvan {

enum class EnemySoundID : std::int32_t {
    Idle = 0,
    Threat = 1,
    Attack = 2,
    Death = 3,
    TakeHit = 4,
    BowRelease = 5,
};

using EnemySoundsDictionary = std::map<EnemySoundID, AudioClip>;

class EnemySound final : public Component, public Cloneable {
public:
    EnemySoundsDictionary enemySounds;
    // The node's own source when empty.
    Ref<AudioSource> audioSource;

    const EnemySoundsDictionary& EnemySounds() const { return enemySounds; }

    // Over whatever it is already saying. An id without a clip says nothing.
    void PlaySound(EnemySoundID id) const;

private:
    void Created() override;
};

} // namespace Tolvan
