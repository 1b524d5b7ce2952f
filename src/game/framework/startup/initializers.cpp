#include "game/framework/startup/initializers.h"

#include "engine/core/scenes.h"
#include "kits/localization/localization.h"

#include <algorithm>

namespace Tolvan {

void InitializableBehaviour::SetIsInitialized(bool value) {
    if (std::exchange(isInitialized, value) != value) OnInitializedChanged.Raise();
}

Routine LocalizationInitialization::Initialize() {
    co_await Seconds(halfLoadDelay);
    // Only to ask: tables that lack it say so in the log before any screen needs them.
    Localization::Instance().Text("UI Table", "Key_Inventory");
    co_await Seconds(halfLoadDelay);
    SetIsInitialized(true);
}

void LoadMainScene::Enabled() {
    for (const auto& initializable : initializables)
        subscriptions.Add(initializable->OnInitializedChanged, this, &LoadMainScene::LoadIfAllAreReady);
    LoadIfAllAreReady();
}

void LoadMainScene::LoadIfAllAreReady() const {
    if (std::ranges::all_of(initializables, &InitializableBehaviour::IsInitialized))
        Scenes::Instance().Load(mainSceneIndex, LoadMode::InPlace);
}

} // namespace Tolvan
