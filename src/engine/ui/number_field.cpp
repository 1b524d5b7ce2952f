/*
 * Keys and Step both end in Edit, which drops a text that is unchanged or too long and otherwise
 * raises OnChanged. While typing is on, Frame asks for text input, applies the keys, and only then
 * looks for a reason to stop.
 */
#include "engine/ui/number_field.h"

#include <algorithm>
#include <charconv>

namespace Tolvan {
namespace {

// Any number this long is an int.
constexpr std::size_t mostDigits = 9;

} // namespace

std::optional<int> NumberField::Number() const {
    int number = 0;
    const std::string& text = Text();
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
    return number;
}

void NumberField::Step(int amount) {
    // An empty field counts as 0, and results stop at 0 because a minus cannot be typed. One step
    // above 999999999 has ten digits and is refused.
    Edit(std::to_string(std::max(Number().value_or(0) + amount, 0)));
}

void NumberField::Frame() {
    if (!typing) return;
    Input& input = Input::Instance();
    input.AskForText();
    for (const char key : input.TypedText())
        if (key >= '0' && key <= '9') Edit((std::exchange(isUntouched, false) ? "" : Text()) + key);
    // Right after a tap this clears the whole number; later it takes one digit. On an empty text
    // nothing changes.
    if (input.WentDown(Key::Backspace))
        Edit(std::exchange(isUntouched, false) ? "" : Text().substr(0, Text().size() - 1));

    const auto isElsewhere = [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetElement().ScreenRect().Contains(touch.position);
    };
    if (input.WentDown(Key::Enter) || std::ranges::any_of(input.Touches(), isElsewhere)) SetTyping(false);
}

void NumberField::SetTyping(bool value) {
    typing = isUntouched = value;
    if (whenTyping) whenTyping->SetActive(value);
}

void NumberField::Edit(std::string_view text) {
    if (text == Text() || text.size() > mostDigits) return;
    SetTextSilently(text);
    OnChanged.Raise();
}

} // namespace Tolvan
