// Lets a creature stand about in one of its four ways: an idle state that carries it picks the next one on entry.
#pragma once

namespace Tolvan {

class Animator;

// For an animator state's entry hook. The animator must have the integer "IdleIndex".
void RandomIdleAnimation(Animator& animator);

} // namespace Tolvan
