// Which content scene the player is in, which is saved, and the state of the move to another.
#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "kits/saving/record_saver.h"

#include <map>

namespace Tolvan {

class SceneExit;

using IntTransformDictionary = std::map<int, Ref<Node>>;

struct SceneTransitionData {
    static constexpr int noSceneYet = -1;

    int currentSceneIndex = noSceneYet;

    void Fields(auto& field) { field("currentSceneIndex", currentSceneIndex); }
};

class SceneTransitionModel : public RecordSaver<SceneTransitionData> {
public:
    // The open world. It is the first of the content scenes.
    int defaultSceneIndex = 2;
    // Where the player is put when no exit of a scene has the name that was asked for.
    IntTransformDictionary sceneDefaultExitPoints;
    Ref<Node> defaultSceneDefaultExitPoint;

    // An empty id names no exit. Ignored for the current scene, and while a transition runs.
    void TransitScene(int sceneIndex, std::string_view exitID) const { OnTransitScene.Raise(sceneIndex, exitID); }

    // For a scene that the table lacks, an error line and the fallback.
    Node* GetSceneDefaultExitPoint(int sceneIndex) const;

    int DefaultSceneIndex() const { return defaultSceneIndex; }

    // It changes only when a load finishes.
    int CurrentSceneIndex() const { return data.currentSceneIndex; }
    void SetCurrentSceneIndex(int index) { data.currentSceneIndex = index; }

    // The scene left and the scene loaded by the current or last transition. At start-up they are the same.
    int PreviousSceneIndex() const { return previousSceneIndex; }
    void SetPreviousSceneIndex(int index) { previousSceneIndex = index; }
    int LoadingSceneIndex() const { return loadingSceneIndex; }
    void SetLoadingSceneIndex(int index) { loadingSceneIndex = index; }

    // Also until the first content scene has loaded.
    bool IsSceneTransition() const { return isSceneTransition; }
    void SetIsSceneTransition(bool value) { isSceneTransition = value; }

    float SceneTransitionProgress() const { return sceneTransitionProgress; }
    void SetSceneTransitionProgress(float value);

    std::vector<Ref<SceneExit>>& CurrentSceneExits() { return currentSceneExits; }

    void SceneTransitionStarted() const { OnSceneTransitionStarted.Raise(); }
    void SceneTransitionFinished() const { OnSceneTransitionFinished.Raise(); }

    // Raised while the scene being left is still loaded.
    Event<> OnSceneTransitionStarted;
    Event<> OnSceneTransitionFinished;
    Event<> OnSceneTransitionProgressChanged;
    Event<int, std::string_view> OnTransitScene;

private:
    std::vector<Ref<SceneExit>> currentSceneExits;
    int previousSceneIndex = 0;
    int loadingSceneIndex = 0;
    float sceneTransitionProgress = 0;
    bool isSceneTransition = true;
};

} // namespace Tolvan
