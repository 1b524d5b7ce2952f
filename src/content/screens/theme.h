// The one look of every screen: its colours, its type, its spacing and its panels. Lengths are in canvas units.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tolvan::Theme {

inline constexpr Color night = Rgb(0x0b1822);
inline constexpr Color accent = Rgb(0xffbe45);
inline constexpr Color ink = Rgb(0xfff8ec);
inline constexpr Color mutedInk = Rgb(0xa8c0cc);
inline constexpr Color inkOnAccent = Rgb(0x452405);
inline constexpr Color good = Rgb(0x93e667);
inline constexpr Color bad = Rgb(0xff7a6b);
inline constexpr Color wound = Rgb(0xe00a0a);

inline constexpr Color health = Rgb(0xf4554d);
inline constexpr Color mana = Rgb(0xa67bff);
inline constexpr Color food = Rgb(0xffa53a);
inline constexpr Color water = Rgb(0x3fbcf5);
inline constexpr Color stamina = Rgb(0x8fe05a);
inline constexpr Color experience = accent;

// Every gap and margin is a number of these.
inline constexpr float step = 16;
// The least that a thumb can be asked to hit.
inline constexpr float touchSize = 100;
inline constexpr float smallestText = 28;

struct Type {
    TextStyle style;
    Color color = ink;

    constexpr Type Aligned(Vec2 spot) const {
        Type type = *this;
        type.style.alignment = spot;
        return type;
    }

    constexpr Type In(Color other) const { return {style, other}; }

    // For text with the world behind it.
    constexpr Type Outlined() const {
        Type type = *this;
        type.style.outline = WithAlpha(night, 0.88f);
        return type;
    }
};

constexpr Type Sized(float size, FontWeight weight) {
    return {{.size = size, .weight = weight, .smallestSize = smallestText}};
}

inline constexpr Type title = Sized(54, FontWeight::Bold);
inline constexpr Type heading = Sized(40, FontWeight::Bold);
inline constexpr Type strong = Sized(34, FontWeight::Bold);
inline constexpr Type body = Sized(34, FontWeight::Medium).Aligned(Spot::left);
inline constexpr Type caption = Sized(smallestText, FontWeight::Medium).Aligned(Spot::left).In(mutedInk);
inline constexpr Type figure = Sized(smallestText, FontWeight::Bold).Outlined();

inline constexpr float radius = 22;
inline constexpr float round = PanelStyle::fullyRound;

constexpr PanelStyle Rounded(PanelStyle style, float newRadius = round) {
    style.radius = newRadius;
    return style;
}

// Behind a window.
inline constexpr Color shade = WithAlpha(night, 0.55f);

// Opaque, so that the words of the HUD behind never show through.
inline constexpr PanelStyle window{.radius = 36,
                                   .top = Rgb(0x21404f),
                                   .bottom = Rgb(0x122532),
                                   .borderWidth = 3,
                                   .border = Rgb(0x9fd4e0, 0.24f),
                                   .shadowWidth = 40,
                                   .shadow = Rgb(0x02080d, 0.5f)};

// On a window: what stands out from it, and what is sunk into it.
inline constexpr PanelStyle card{.radius = radius, .top = Rgb(0xbfe8f5, 0.11f), .bottom = Rgb(0xbfe8f5, 0.06f)};
inline constexpr PanelStyle well{.radius = radius,
                                 .top = Rgb(0x050e15, 0.6f),
                                 .bottom = Rgb(0x050e15, 0.4f),
                                 .borderWidth = 2,
                                 .border = Rgb(0x9fd4e0, 0.14f)};

// Over the world.
inline constexpr PanelStyle glass{.radius = radius,
                                  .top = Rgb(0x1b3543, 0.56f),
                                  .bottom = Rgb(0x0b1822, 0.66f),
                                  .borderWidth = 3,
                                  .border = Rgb(0xffffff, 0.3f)};

// Something to press, between two colours.
constexpr PanelStyle Raised(Color top, Color bottom) {
    return {.radius = radius,
            .top = top,
            .bottom = bottom,
            .borderWidth = 3,
            .border = Rgb(0xffffff, 0.22f),
            .shadowWidth = 10,
            .shadow = Rgb(0x02080d, 0.35f)};
}

inline constexpr PanelStyle accentFace = Raised(Rgb(0xffd25e), Rgb(0xf7992a));
inline constexpr PanelStyle plainFace = Raised(Rgb(0x41697c), Rgb(0x2b4b5d));
inline constexpr PanelStyle dangerFace = Raised(Rgb(0xf5705c), Rgb(0xcc3d3a));
inline constexpr PanelStyle knob = Rounded(Raised(Rgb(0xfffdf6), Rgb(0xdcd6c8)));

// Takes the colour of its image.
inline constexpr PanelStyle tinted{.radius = radius, .bottom = Rgb(0xd6cbc2)};

constexpr PanelStyle Ring(float width, float ringRadius = round) {
    return {.radius = ringRadius, .ringWidth = width};
}

// The parts of the screen that the HUD gives out. Whatever is in none of them is the touch pad.
namespace Hud {

inline constexpr float margin = 2 * step;

struct Area {
    Vec2 spot;
    Vec2 size;
    Vec2 offset;
};

inline constexpr Area bars{Spot::topLeft, {400, 248}, {margin, -margin}};
inline constexpr Area quest{Spot::topLeft, {480, 140}, {margin, -320}};
inline constexpr Area menuButtons{Spot::topRight, {1360, 112}, {-margin, -margin}};
inline constexpr Area feed{Spot::top, {880, 200}, {0, -190}};
inline constexpr Area joystick{Spot::bottomLeft, {480, 480}, {margin, step}};
inline constexpr Area actions{Spot::bottomRight, {500, 540}, {-margin, margin}};
// The experience strip is tapped, so it is as tall as a target, and the hotbar stands above it.
inline constexpr Area experience{Spot::bottom, {800, touchSize}, {0, step}};
inline constexpr Area hotbar{Spot::bottom, {800, 120}, {0, experience.offset.y + experience.size.y + step}};
// The pickup notes stack up from just above the hotbar's right end, clear of the crosshair and the run button.
inline constexpr Area notes{Spot::bottom, {280, 320}, {260, hotbar.offset.y + hotbar.size.y + step}};

// The menu buttons share the top row, each HUD view in its own place, from the right. The coin balance is two wide.
enum class MenuButton { Settings, Store, FreeCoins, Coins, Talents = Coins + 2, Craft, Inventory, Quests, Map, Debug };

constexpr Area MenuButtonArea(MenuButton button) {
    const float size = menuButtons.size.y;
    const float width = button == MenuButton::Coins ? 2 * size + step : size;
    const float fromRight = static_cast<float>(button) * (size + step);
    return {Spot::topRight, {width, size}, menuButtons.offset - Vec2{fromRight, 0}};
}

} // namespace Hud

} // namespace Tolvan::Theme
