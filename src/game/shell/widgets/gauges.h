// A gauge with an icon and a count, and the fill that trails behind a gauge to show how much it has just lost.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Tolvan {

class IndicatorSlider final : public Component, public Cloneable {
public:
    Ref<Tolvan::Slider> slider;
    Ref<Image> icon;
    Ref<Label> countText;
    Color normalColor = Colors::white;
    Color emptyColor = Colors::white;

    Tolvan::Slider& Slider() const { return *slider; }
    Image& Icon() const { return *icon; }
    Label& CountText() const { return *countText; }

    void SetEmptyColor(bool isEmpty) const;
};

class DifferenceFill final : public Component, public Cloneable {
public:
    Ref<Slider> slider;
    Ref<Image> image;
    float animationDelay = 0.2f;
    float animationSpeed = 10;

private:
    void Enabled() override;
    void Disabled() override;

    void BeginCatchingUp();
    Routine CatchUp();

    Subscriptions subscriptions;
    bool animationOn = false;
};

} // namespace Tolvan
