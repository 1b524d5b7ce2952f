// The screen that covers a change of scene, with a bar for how far the loading has come.
#pragma once

#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/view_controller.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

class SceneLoadingView final : public ViewBase {
public:
    Ref<Image> fillImage;

    Image& FillImage() const { return *fillImage; }
};

class SceneLoadingViewController final : public ViewControllerBase<SceneLoadingView> {
    void Show() override {
        subscriptions.Add(Models().sceneTransitionModel->OnSceneTransitionProgressChanged, this,
                          &SceneLoadingViewController::SetLoadingProgress);
        SetLoadingProgress();
    }

    void Hide() override {}

    void SetLoadingProgress() const {
        const float progress = Models().sceneTransitionModel->SceneTransitionProgress();
        View().FillImage().SetFillAmount(progress / SceneLoad::builtProgress);
    }
};

} // namespace Tolvan
