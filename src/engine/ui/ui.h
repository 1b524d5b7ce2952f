// The interface as a whole. It hands out the fingers at the start of each frame, and lays everything out at its end.
// It must outlast every element.
#pragma once

#include "engine/core/service.h"
#include "engine/ui/arranger.h"
#include "engine/ui/fonts.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"

namespace Tolvan {

class Ui : public Service<Ui>, public Object {
public:
    // Throws StartupError without its fonts.
    explicit Ui(const std::filesystem::path& assetsFolder);

    // For whoever cannot wait for the end of the frame to see what a change has done.
    void LayOut();
    void LayOutIfStale() {
        if (stale) LayOut();
    }
    void MarkStale() { stale = true; }

    // What can be seen or touched, back to front. Valid until the next layout.
    std::span<const Element* const> Stacked();

    // The one that a finger there would touch, or none.
    const Element* ElementAt(Vec2 pixel);

    Fonts& GetFonts() { return fonts; }
    SpriteLibrary& Sprites() { return sprites; }
    TouchRouter& Touches() { return router; }

private:
    Fonts fonts;
    SpriteLibrary sprites;
    Arranger arranger;
    TouchRouter router;
    bool stale = false;
};

} // namespace Tolvan
