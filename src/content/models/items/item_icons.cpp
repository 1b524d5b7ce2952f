#include "content/models/items/item_icons.h"

#include "content/models/items/items.h"
#include "content/scenes/scene_indices.h"
#include "content/shapes/palette.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_picture.h"
#include "kits/inventory/item_register.h"

#include <algorithm>

namespace Tolvan::Model {
namespace {

// The noon sun from over the left shoulder and a clear sky, a little brighter than in the world, as things look
// when they are held up to be seen.
PictureStyle IconStyle(const Shape& shape) {
    PictureStyle style{.toSun = {-0.5f, 0.85f, 0.55f},
                       .sunlight = Shaded(Rgb(0xffe8c4), 0.58f),
                       .skyFill = Shaded(Rgb(0xc8dcf0), 0.66f),
                       .groundFill = Shaded(Rgb(0xd0c4a8), 0.5f),
                       .outline = WithAlpha(Palette::gloom, 0.8f),
                       .outlineWidth = 1.6f};
    const Vec3 size = shape.Extent().Size();
    // What lies flat is better seen from higher up.
    if (size.y < 0.4f * std::max(size.x, size.z)) style.tilt = 48;
    return style;
}

// Long upright things, such as spears and bows, are laid across the picture's diagonal, so that they fill it. Of a
// long, slender one only the head is shown, which is what tells it apart.
Shape Posed(Shape shape) {
    const Vec3 size = shape.Extent().Size();
    const float width = std::max(size.x, size.z);
    if (size.y > 1.5f && width < 0.08f * size.y) {
        const float cut = shape.Extent().min.y + 0.45f * size.y;
        shape.Cut([cut](Vec3 middle) { return middle.y < cut; });
    }
    if (size.y > 2.2f * width) shape.Turn({0, 0, -42});
    return shape;
}

} // namespace

Bitmap PaintItemIcon(std::string_view itemName, int size) {
    const ItemRecipe recipe = ItemModel(itemName);
    if (!recipe) return Bitmap(glm::ivec2{size});
    const Shape shape = Posed(recipe(Form()));
    return PictureOf(shape.faces, size, IconStyle(shape));
}

Routine PaintItemIconsAhead(int width) {
    // A few milliseconds each, so that the title still moves smoothly.
    constexpr int perFrame = 3;
    int painted = 0;
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions()) {
        const auto* icon = item.Find<Sprite>("Icon");
        if (!icon || !*icon || icon->IsPaintedAhead(width)) continue;
        // Once the next scene is on its way, every frame counts towards the launch.
        if (Scenes::Instance().CurrentIndex() != SceneIndex::Start || Scenes::Instance().IsLoading()) co_return;
        icon->PaintAhead(width);
        if (++painted % perFrame == 0) co_await NextFrame();
    }
}

Sprite ItemIcon(std::string_view itemName) {
    if (!ItemModel(itemName)) return {};
    return Sprite(Vec2{1}, [name = std::string(itemName)](int width) { return PaintItemIcon(name, width); });
}

} // namespace Tolvan::Model
