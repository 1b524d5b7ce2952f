// The scenes that can be loaded, by index, and the ones that are.
#pragma once

#include "engine/core/node.h"
#include "engine/core/service.h"

#include <map>
#include <optional>

namespace Tolvan {

enum class LoadMode { InPlace, Additive };

// A scene on its way in.
class SceneLoad {
public:
    // Building takes the progress this far. The rest is the activation, which happens all at once.
    static constexpr float builtProgress = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }

    // For the scene's builder: the inactive node to build under, and a wait that lets a frame be drawn.
    Node& Root() const { return *root; }
    NextFrame Built(float fraction);

private:
    friend class Scenes;

    Ref<Node> root;
    float progress = 0;
};

struct SceneDefinition {
    std::string name;
    std::function<Routine(SceneLoad&)> build;
};

class Scenes : public Service<Scenes> {
public:
    void Define(int index, SceneDefinition definition) { definitions[index] = std::move(definition); }
    bool IsDefined(int index) const { return definitions.contains(index); }

    // Begins in the next frame, or after the loads asked for earlier. The scenes that a load in place replaces run on
    // until it is built.
    std::shared_ptr<const SceneLoad> Load(int index, LoadMode mode);

    bool IsLoading() const { return latestLoad.IsRunning(); }

    // Destroys a loaded scene.
    void Unload(int index);

    // Of the loaded scenes, the one that came last.
    std::optional<int> CurrentIndex() const;

    // None for a node that outlasts the scenes.
    std::optional<int> IndexOf(const Node& node) const;

    static void KeepAcrossLoads(Node& node);

private:
    struct Loaded {
        int index;
        Ref<Node> root;
    };

    Routine RunLoad(int index, LoadMode mode, std::shared_ptr<SceneLoad> load, RoutineHandle earlierLoad);

    std::map<int, SceneDefinition> definitions;
    std::vector<Loaded> loaded;
    RoutineHandle latestLoad;
};

} // namespace Tolvan
