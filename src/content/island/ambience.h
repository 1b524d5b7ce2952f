// What the island sounds like, and where.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"

namespace Tolvan {

class Ambience {
public:
    // Synthesises its clips.
    Ambience();

    void AddZones(Node& root) const;

private:
    AudioClip surf;
    AudioClip birds;
    AudioClip insects;
    AudioClip swampByDay;
    AudioClip swampByNight;
    AudioClip wind;
};

} // namespace Tolvan
