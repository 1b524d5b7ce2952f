// Saves the game at intervals of real time, paused or not, and whenever a scene is about to be left.
#pragma once

#include "engine/core/component.h"
#include "engine/core/listener.h"

#include <vector>

namespace Tolvan {

class TimeAutoSave : public Component {
public:
    int saveSlotNumber = 1;
    std::vector<int> dontSaveInScenes;
    float timeBetweenSaves = 60;

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override { subscriptions.Clear(); }

    void SaveIfLeavingScene();
    void TrySave();

    Subscriptions subscriptions;
    double lastSaveTime = 0;
};

} // namespace Tolvan
