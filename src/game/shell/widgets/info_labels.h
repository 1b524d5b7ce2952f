// Labels that tell of the program itself: its frame rate and its version.
#pragma once

#include "engine/ui/label.h"

namespace Tolvan {

class ShowFPS final : public Component, public Cloneable {
public:
    Ref<Label> fpsText;
    float hudRefreshRate = 1;

private:
    void Frame() override;

    // When the next refresh is due, in real time.
    double timer = 0;
};

class ShowVersion final : public Component, public Cloneable {
public:
    Ref<Label> text;

private:
    void Started() override;
};

} // namespace Tolvan
