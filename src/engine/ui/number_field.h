// A whole number that can be typed. A tap begins the typing; Enter or a touch anywhere else ends it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Tolvan {

class NumberField final : public Control {
public:
    Ref<Label> label;
    // Active during the typing, if there is one.
    Ref<Node> whenTyping;

    const std::string& Text() const { return label->Text(); }
    void SetTextSilently(std::string_view text) const { label->SetText(text); }

    // None while it is empty.
    std::optional<int> Number() const;

    // Adds to the number as if the result had been typed, for buttons beside it.
    void Step(int amount);

    // For each key that changes the text.
    Event<> OnChanged;

private:
    void Enabled() override { SetTyping(false); }
    void Frame() override;
    void Clicked() override { SetTyping(true); }

    void SetTyping(bool value);
    void Edit(std::string_view text);

    bool typing = false;
    // The first key replaces what was there.
    bool isUntouched = false;
};

} // namespace Tolvan
