// What wood, stone and leaves answer a tool with, and what a felled tree or a spent rock sounds like.
#pragma once

#include "engine/audio/audio_clip.h"

namespace Tolvan {

struct GatheringClips {
    // The blade biting, and the crown's leaves shaken by it.
    AudioClip chop;
    AudioClip bambooKnock;
    AudioClip clink;
    // The creak, the swish of the crown and the thump on the ground.
    AudioClip treeFall;
    AudioClip rockBreak;
};

// Synthesised anew by each call: make them once, and share them.
GatheringClips GatheringSounds();

} // namespace Tolvan
