// Points out what the story's current step asks the player to find: the first quest of the active chapter that is not
// yet complete decides. It waits until the story has started, which is after the tutorial.
#pragma once

#include "engine/core/event.h"
#include "game/framework/controllers/controller_base.h"

namespace Tolvan {

class MainQuestsWorldTargetsController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void InitializeOnceTheStoryStarts();
    void Initialize();
    void UpdateTarget() const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
