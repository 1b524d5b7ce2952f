// The amount popup of dropping and moving part of a stack: a slider and a field, from 1 to the stack's amount.
#pragma once

#include "engine/ui/number_field.h"
#include "engine/ui/slider.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

struct QuantityPickerData : IDataViewController {
    int maxAmount = 1;
};

class QuantityPickerPopupView final : public ViewBase {
public:
    Ref<Slider> slider;
    Ref<NumberField> amountInputField;

    // The amount chosen.
    int Amount() const { return static_cast<int>(slider->Value()); }

    void CancelButton() const { OnCancelButton.Raise(); }
    void OkButton() const {
        OnPreOkButton.Raise();
        OnOkButton.Raise();
    }

    Event<> OnCancelButton;
    // Before the popup closes, while the amount can still be read.
    Event<> OnPreOkButton;
    Event<> OnOkButton;
};

class QuantityPickerPopupViewController final : public ViewControllerBase<QuantityPickerPopupView, QuantityPickerData> {
    void Show() override;
    void Hide() override {}

    void SliderChanged(float value) const;
    void FieldChanged() const;
    void Close() const;
};

} // namespace Tolvan
