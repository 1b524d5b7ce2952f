#include "kits/tween/tweens.h"

#include "engine/core/engine.h"

namespace Tolvan {

Tween& StartTween(const Object& owner) {
    return *Tweens::Instance().running.emplace_back(std::make_unique<Tween>(owner));
}

Tweens::Tweens() {
    Engine::Instance().OnAnimate.Add(this, &Tweens::Advance);
}

void Tweens::Advance() {
    // One that a step starts is first played in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Advance();
    std::erase_if(running, [](const auto& tween) { return !tween->Exists(); });
}

} // namespace Tolvan
