/*
 * Keeps a slider and a number field on the same amount, starting at the maximum. Each control
 * writes to the other silently, so a change does not come back as another change. Both buttons
 * close the popup, and the amount is read from the slider.
 */
#include "game/inventory/window/quantity_picker.h"

#include "game/framework/views/views_system.h"

#include <cmath>

namespace Tolvan {

void QuantityPickerPopupViewController::Show() {
    // At least 1, so the range stays valid when the data holds zero or less.
    const int maximum = std::max(Data().maxAmount, 1);
    QuantityPickerPopupView& view = View();
    view.slider->wholeNumbers = true;
    view.slider->SetRange(1, static_cast<float>(maximum));
    view.slider->SetValueSilently(static_cast<float>(maximum));
    view.amountInputField->SetTextSilently(std::to_string(maximum));
    subscriptions.Add(view.slider->OnChanged, this, &QuantityPickerPopupViewController::SliderChanged);
    subscriptions.Add(view.amountInputField->OnChanged, this, &QuantityPickerPopupViewController::FieldChanged);
    subscriptions.Add(view.OnCancelButton, this, &QuantityPickerPopupViewController::Close);
    subscriptions.Add(view.OnOkButton, this, &QuantityPickerPopupViewController::Close);
}

void QuantityPickerPopupViewController::SliderChanged(float value) const {
    // Rounded before the cast, which would otherwise cut 2.9999 down to 2.
    View().amountInputField->SetTextSilently(std::to_string(static_cast<int>(std::nearbyint(value))));
}

// What is no number, while it is typed or wiped, leaves the amount as it was.
void QuantityPickerPopupViewController::FieldChanged() const {
    const std::optional<int> typed = View().amountInputField->Number();
    if (!typed) return;
    // With a maximum of 20, typing 50 gives 20 and typing 0 gives 1. The field is rewritten too,
    // so it shows the amount that counts.
    const int amount = std::clamp(*typed, 1, std::max(Data().maxAmount, 1));
    View().amountInputField->SetTextSilently(std::to_string(amount));
    View().slider->SetValueSilently(static_cast<float>(amount));
}

void QuantityPickerPopupViewController::Close() const {
    Views().Hide(Ref<IView>(View()));
}

} // namespace Tolvan
