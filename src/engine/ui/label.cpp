/*
 * Typesetting and ContentSize both go through SetInto, which wraps and shrinks the text for a box
 * and remembers the last result. They share that one cache, so a call with another box overwrites
 * what an earlier reference shows. A changed text only clears a flag, and Read does the work at
 * the next question.
 */
#include "engine/ui/label.h"

#include "engine/ui/ui.h"

#include <algorithm>

namespace Tolvan {
namespace {

constexpr float unbounded = 1e6f;
constexpr float shrinkStep = 2;

} // namespace

Label::Label(std::string_view shown, const TextStyle& textStyle, Color tint) : text(shown), style(textStyle) {
    SetColor(tint);
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    cache.isRead = false;
}

const Label::Typeset& Label::Typesetting() const {
    const Element& element = GetElement();
    const Vec2 box = element.Size();
    return SetInto({box.x, element.fitsContent.y ? unbounded : box.y});
}

float Label::ContentSize(int axis, float width) const {
    Read();
    if (axis == 0) return cache.naturalWidth;
    const Typeset& typeset = SetInto({width, unbounded});
    return typeset.layout.Size().y * typeset.size;
}

void Label::Read() const {
    if (std::exchange(cache.isRead, true)) return;
    TextLayout& layout = cache.typeset.layout;
    layout.SetText(text, style.weight, Ui::Instance().GetFonts());
    layout.Wrap(unbounded);
    cache.naturalWidth = layout.Size().x * style.size;
    // Wrapping without a bound has just undone any earlier line breaks, so the remembered box no
    // longer holds.
    cache.box.reset();
}

const Label::Typeset& Label::SetInto(Vec2 box) const {
    Read();
    Typeset& typeset = cache.typeset;
    if (std::exchange(cache.box, box) == box) return typeset;

    const float smallest = style.smallestSize > 0 ? style.smallestSize : style.size;
    // With sizes 32 and 27 it tries 32, 30, 28 and 27, and returns the last even if it does not
    // fit. The half unit below forgives rounding.
    for (typeset.size = style.size;; typeset.size = std::max(typeset.size - shrinkStep, smallest)) {
        const bool wordsAreWhole = typeset.layout.Wrap(style.wraps ? box.x / typeset.size : unbounded);
        typeset.fits = wordsAreWhole && glm::all(glm::lessThan(typeset.layout.Size() * typeset.size, box + 0.5f));
        if (typeset.fits || typeset.size <= smallest) return typeset;
    }
}

} // namespace Tolvan
