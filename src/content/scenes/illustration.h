// A picture that covers the screen, made of layers that move against one another.
//
// All layers are drawn on one sheet of 2560 x 1080, and a file's viewBox is its place on that sheet. A 4:3 screen shows
// only the middle 1440. A layer that drifts must reach past the sheet's edges by as much as it moves.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"

namespace Tolvan {

class Illustration {
public:
    Illustration(const Element& screen, std::string name);

    // The size of the screen, for whatever lies over the layers.
    Element& Root() const { return root; }
    OpacityGroup& Group() const { return group; }

    // Each is in front of those before it.
    Element& AddLayer(std::string_view picture) const;
    // Rocks about its waterline, and rises and falls.
    Element& AddShip(std::string_view picture, float degrees, float seconds) const;
    void AddLightning(std::string_view picture, const AudioClip& thunder) const;
    void AddRain() const;

    // Heard for as long as the picture is seen.
    void AddSound(const AudioClip& clip, bool loop) const;

private:
    Element& root;
    OpacityGroup& group;
    Element& sheet;
};

// Gently to and fro, this far each way.
void Drift(Element& layer, Vec2 reach, float seconds);

} // namespace Tolvan
