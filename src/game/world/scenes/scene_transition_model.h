// Which content scene the player is in, which is saved, and the state of the move to another.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct SceneTransitionData {
    // None yet.
    int currentSceneIndex = -1;

    void Fields(auto& field) { field("currentSceneIndex", currentSceneIndex); }
};

class SceneTransitionModel : public RecordSaver<SceneTransitionData> {
public:
    int CurrentSceneIndex() const { return data.currentSceneIndex; }
    void SetCurrentSceneIndex(int index) { data.currentSceneIndex = index; }

    // The scene left and the scene loaded by the current or last transition. At start-up they are the same.
    int PreviousSceneIndex() const { return previousSceneIndex; }
    void SetPreviousSceneIndex(int index) { previousSceneIndex = index; }
    int LoadingSceneIndex() const { return loadingSceneIndex; }
    void SetLoadingSceneIndex(int index) { loadingSceneIndex = index; }

    void SceneTransitionStarted() const { OnSceneTransitionStarted.Raise(); }

    // Raised while the scene being left is still loaded.
    Event<> OnSceneTransitionStarted;

private:
    int previousSceneIndex = 0;
    int loadingSceneIndex = 0;
};

} // namespace Tolvan
