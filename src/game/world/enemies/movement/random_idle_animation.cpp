/*
 * Picks one of four idle indices, 0 to 3, at random and hands it to the animator.
 */
#include "game/world/enemies/movement/random_idle_animation.h"

#include "engine/animation/jointed_animator.h"
#include "engine/core/random.h"

namespace Tolvan {

void RandomIdleAnimation(Animator& animator) {
    animator.SetInteger("IdleIndex", Random().IntegerBetween(0, 3));
}

} // namespace Tolvan
