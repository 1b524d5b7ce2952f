// Text in an element. See text_layout.h for how it breaks, and for the colour tag.
#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/visual.h"

namespace Tolvan {

struct TextStyle {
    // The height of an em, in canvas units.
    float size = 32;
    FontWeight weight = FontWeight::Medium;
    Vec2 alignment = Spot::center;
    bool wraps = true;
    // Text that does not fit its element shrinks, as far as this. None keeps its size.
    float smallestSize = 0;
    // A soft rim, which keeps it readable over the world.
    Color outline = Colors::clear;

    bool operator==(const TextStyle&) const = default;
};

class Label final : public Visual {
public:
    // The text as it stands in its element.
    struct Typeset {
        TextLayout layout;
        float size = 0;
        // Whether it stays inside, with its words whole.
        bool fits = true;
    };

    Label() = default;
    Label(std::string_view shown, const TextStyle& textStyle, Color tint = Colors::white);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }

    const Typeset& Typesetting() const;

    float ContentSize(int axis, float width) const override;

private:
    // All of it is worked out when it is first needed.
    struct Cache {
        bool isRead = false;
        float naturalWidth = 0;
        std::optional<Vec2> box;
        Typeset typeset;
    };

    void Read() const;
    const Typeset& SetInto(Vec2 box) const;

    std::string text;
    TextStyle style;
    mutable Cache cache;
};

} // namespace Tolvan
