// What the start scene waits for, and the loading of the main scene once all of it is ready.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Tolvan {

class InitializableBehaviour : public Component {
public:
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value);

    Event<> OnInitializedChanged;

private:
    bool isInitialized = false;
};

class LocalizationInitialization final : public InitializableBehaviour {
public:
    float halfLoadDelay = 1;

private:
    void Started() override { StartRoutine(Initialize()); }

    Routine Initialize();
};

class LoadMainScene final : public Component {
public:
    std::vector<Ref<InitializableBehaviour>> initializables;
    int mainSceneIndex = 1;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void LoadIfAllAreReady() const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
