/*
 * Assembles a picture from a root that fades as a whole, a sheet scaled to cover the screen, and
 * layers placed on that sheet in fractions of its size. Sounds follow the root's opacity group, so
 * whoever fades the picture fades them too. Rain lies on the root, outside the sheet's scaling.
 */
#include "content/scenes/illustration.h"

#include "game/framework/startup/picture_effects.h"
#include "game/shell/widgets/looping_animations.h"

namespace Tolvan {
namespace {

constexpr Vec2 sheetSize{2560, 1080};

// Sprites measure down from the top and anchors up from the bottom, so y is turned over. A picture
// with its corner at (0, 540) and a size of 2560 x 540 gets anchors from (0, 0) to (1, 0.5), the
// lower half.
Element& Lay(const Element& parent, std::string_view picture) {
    const Sprite sprite = Sprite::Picture(picture);
    Require(static_cast<bool>(sprite), "a layer needs its picture");
    const Vec2 topLeft = sprite.Corner() / sheetSize;
    const Vec2 bottomRight = topLeft + sprite.Size() / sheetSize;
    Element& layer = parent.AddChild(std::string(picture));
    layer.anchorMin = {topLeft.x, 1 - bottomRight.y};
    layer.anchorMax = {bottomRight.x, 1 - topLeft.y};
    layer.Add<Image>(sprite);
    return layer;
}

// Swings evenly about zero, so the whole way is twice the reach: {36, 6} travels 72 across and 12
// up. The caller sets the ease or the loop on what is returned.
UIPositionAnimation& Move(Element& element, Vec2 reach, float seconds) {
    auto& animation = element.Add<UIPositionAnimation>();
    animation.rectTransform = element;
    animation.position1 = -reach;
    animation.position2 = reach;
    animation.duration = seconds;
    return animation;
}

AudioSource& AddSource(Node& parent, const OpacityGroup& group) {
    Node& node = parent.AddChild("Sound");
    auto& source = node.Add<AudioSource>();
    source.isPlaced = false;
    auto& fade = node.Add<FadeSoundWithGroup>();
    fade.audioSource = source;
    fade.group = group;
    return source;
}

} // namespace

// The group and the sheet are made from the root, so the root must stay declared first in the
// class.
Illustration::Illustration(const Element& screen, std::string name)
    : root(screen.AddChild(std::move(name))), group(root.Add<OpacityGroup>()), sheet(root.AddChild("Sheet")) {
    sheet.Add<CoverScreen>(sheetSize);
}

Element& Illustration::AddLayer(std::string_view picture) const {
    return Lay(sheet, picture);
}

Element& Illustration::AddShip(std::string_view picture, float degrees, float seconds) const {
    Element& ship = AddLayer(picture);
    ship.pivot = {0.45f, 0.12f};
    ship.Add<Rocking>(degrees, seconds);
    // Out of step with the rocking, so that the motion does not visibly repeat.
    Drift(ship, {3 * degrees, 2 * degrees}, seconds * 0.77f);
    return ship;
}

void Illustration::AddLightning(std::string_view picture, const AudioClip& thunder) const {
    Element& flash = sheet.AddChild("Lightning");
    flash.Add<Image>(PanelStyle{}, Rgb(0xcfe4ff, 0.2f));
    Lay(flash, picture);
    auto& lightning = flash.Add<Lightning>();
    lightning.flash = flash.Add<OpacityGroup>();
    // Follows the picture's group, not the flash's own, or the thunder would fade away with the
    // flash.
    lightning.audioSource = AddSource(flash.GetNode(), group);
    lightning.thunder = thunder;
}

void Illustration::AddRain() const {
    const Sprite tile = Sprite::Picture("rain");
    Element& rain = root.AddChild("Rain");
    // Seven tiles each way reach 3.5 from the middle. The fall runs from half a tile right and one
    // up to half a tile left and one down, which still leaves 3 tiles covered sideways and 2.5 up
    // and down.
    for (int row = -3; row <= 3; ++row)
        for (int column = -3; column <= 3; ++column)
            rain.AddChild("Tile").Pin(Spot::center, tile.Size(), tile.Size() * Vec2(column, row)).Add<Image>(tile);
    // It falls by whole tiles, so starting again does not show.
    Move(rain, tile.Size() * Vec2{-0.5f, -1}, 0.7f).loopType = LoopType::Restart;
}

void Illustration::AddSound(const AudioClip& clip, bool loop) const {
    AudioSource& source = AddSource(root.GetNode(), group);
    source.clip = clip;
    source.loop = loop;
    source.playsWhenEnabled = true;
}

void Drift(Element& layer, Vec2 reach, float seconds) {
    Move(layer, reach, seconds).ease = Ease::InOutSine;
}

} // namespace Tolvan
