// The state of the picture as a whole: its quality, and the air, light and sky around everything in it. Like the
// components beside it, it only describes; the renderer in gl/ draws, if there is one.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

#include <vector>

namespace Tolvan {

class Light;
class Mesh;
class TerrainData;

struct Fog {
    bool enabled = true;
    // Also the colour of the horizon.
    Color color = Rgb(0xbfe3f2);
    // At 1 / density metres, about two thirds of a thing's colour is fog.
    float density = 0.0016f;
};

struct Sky {
    // The sun's disc stands where this light shines from. Without one there is only fog to see.
    Ref<Light> sun;
    Color dayColor = Rgb(0x3d8fe0);
    Color nightColor = Rgb(0x0a1438);
    // The thicker the air, the wider and redder the glow around the sun.
    float atmosphereThickness = 1;
    // What the ground throws back on the undersides of things.
    Color groundColor = Rgb(0x9a8f6a);
};

// What has been made since the renderer last looked.
template <class T>
class UploadQueue {
public:
    void Add(const T& made) {
        // Without a renderer nothing ever takes them.
        if (waiting.size() == waiting.capacity()) std::erase(waiting, Ref<const T>());
        waiting.emplace_back(made);
    }

    void TakeEach(auto&& take) {
        for (const Ref<const T>& made : waiting)
            if (made) take(*made);
        waiting.clear();
    }

private:
    std::vector<Ref<const T>> waiting;
};

class Graphics : public Service<Graphics> {
public:
    // From 0 to 5.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level) { qualityLevel = level; }

    // Without them, things cast blobs.
    bool HasSunShadows() const { return qualityLevel >= 3; }
    bool HasSmoothEdges() const { return qualityLevel >= 3; }

    // While a renderer draws the game. Without one, work that only makes pictures is wasted.
    bool IsDrawn() const { return drawn; }

    Color ambientColor = Colors::white;
    float ambientIntensity = 0.6f;
    Fog fog;
    Sky sky;

    UploadQueue<Mesh> newMeshes;
    UploadQueue<TerrainData> newTerrains;

private:
    friend class Renderer;

    int qualityLevel = 3;
    bool drawn = false;
};

} // namespace Tolvan
