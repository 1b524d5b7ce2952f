// A picture for the interface: a drawing that is sharp at any size, or given pixels. Copies share one picture, which
// is freed with the last of them.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/bitmap.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tolvan {

class Sprite {
public:
    // None.
    Sprite() = default;
    explicit Sprite(Bitmap pixels);
    // Painted at the width that it is drawn at, when it is first drawn at that width: pictures that are costly to make
    // cost nothing until they are seen. `size` gives its proportions.
    Sprite(Vec2 size, std::function<Bitmap(int width)> paint);

    // icons/NAME.svg and pictures/NAME.svg among the assets. A file that is missing or has no viewBox is an error line,
    // and gives none.
    static Sprite Icon(std::string_view name);
    static Sprite Picture(std::string_view name);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The rest is not for none.
    ObjectId Id() const { return source->Id(); }
    Vec2 Size() const { return source->size; }
    // Where a drawing's viewBox begins, with y down.
    Vec2 Corner() const { return source->corner; }
    // It is made afresh for the width that it is drawn at.
    bool IsDrawing() const { return !source->drawing.empty() || source->paint; }

    // Given pixels come as they are, whatever the width.
    Bitmap Rasterise(int width) const;

    // Of a painted one: paints it now at that width, and keeps the picture for when it is first drawn at that width,
    // so that the cost falls where it is not felt. It keeps one width only.
    void PaintAhead(int width) const;
    bool IsPaintedAhead(int width) const { return source->paint && source->ahead.width == width; }

private:
    friend class SpriteLibrary;

    struct Source : Object {
        Vec2 corner{0};
        Vec2 size{0};
        std::string drawing;
        std::function<Bitmap(int width)> paint;
        Bitmap pixels;
        struct PaintedAhead {
            int width = 0;
            Bitmap pixels;
        };

        // Shared by every copy, and changes nothing that they show.
        mutable PaintedAhead ahead;
    };

    std::shared_ptr<const Source> source;
};

// Reads each drawing once, for as long as it is in use.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path assetsFolder) : folder(std::move(assetsFolder)) {}

    Sprite Load(const std::string& file);

private:
    std::filesystem::path folder;
    std::map<std::string, std::weak_ptr<const Sprite::Source>> loaded;
};

} // namespace Tolvan
