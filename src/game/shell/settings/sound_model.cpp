/*
 * Stores the choice, sets the listener's volume to 1 or 0, and then tells the subscribers.
 */
#include "game/shell/settings/sound_model.h"

#include "engine/audio/audio.h"

namespace Tolvan {

void SoundModel::SetIsSoundsOn(bool value) {
    data.isSoundsOn = value;
    Audio::Instance().SetListenerVolume(value ? 1.0f : 0.0f);
    OnSoundOnChanged.Raise();
}

} // namespace Tolvan
