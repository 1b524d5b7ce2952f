// Owns the running tweens and plays them, once a frame, after the routines.
#pragma once

#include "engine/core/service.h"
#include "kits/tween/tween.h"

namespace Tolvan {

class Tweens : public Object, public Service<Tweens> {
public:
    Tweens();

private:
    friend Tween& StartTween(const Object& owner);

    void Advance();

    std::vector<std::unique_ptr<Tween>> running;
};

} // namespace Tolvan
