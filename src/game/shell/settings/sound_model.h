// The saved choice of sound on or off. Off silences everything the game plays, the interface's clicks included.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct SoundData {
    bool isSoundsOn = true;

    void Fields(auto& field) { field("isSoundsOn", isSoundsOn); }
};

class SoundModel final : public RecordSaver<SoundData> {
public:
    bool IsSoundsOn() const { return data.isSoundsOn; }
    // Raises OnSoundOnChanged even for the same value.
    void SetIsSoundsOn(bool value);

    Event<> OnSoundOnChanged;

private:
    void ApplyRecord() override { SetIsSoundsOn(data.isSoundsOn); }
};

} // namespace Tolvan
