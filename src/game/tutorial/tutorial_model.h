// How far the player has come through the tutorial. Its completion opens the rest of the game to everything that
// listens here.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct TutorialData {
    // Finished steps, 0 to 10.
    int completedStep = 0;
    bool isTutorialComplete = false;
    bool isBowTutorialComplete = false;

    void Fields(auto& field) {
        field("completedStep", completedStep);
        field("isTutorialComplete", isTutorialComplete);
        field("isBowTutorialComplete", isBowTutorialComplete);
    }
};

class TutorialModel final : public RecordSaver<TutorialData> {
public:
    // Each setter raises its event, even for the same value.
    int CompletedStep() const { return data.completedStep; }
    void SetCompletedStep(int value) {
        data.completedStep = value;
        OnTutorialStepCompleteChanged.Raise();
    }

    bool IsTutorialComplete() const { return data.isTutorialComplete; }
    void SetIsTutorialComplete(bool value) {
        data.isTutorialComplete = value;
        OnIsTutorialCompleteChanged.Raise();
    }

    bool IsBowTutorialComplete() const { return data.isBowTutorialComplete; }
    void SetIsBowTutorialComplete(bool value) {
        data.isBowTutorialComplete = value;
        OnIsBowTutorialCompleteChanged.Raise();
    }

    Event<> OnTutorialStepCompleteChanged;
    Event<> OnIsTutorialCompleteChanged;
    Event<> OnIsBowTutorialCompleteChanged;

private:
    // A step is not reported again after a load.
    void ApplyRecord() override {
        OnIsTutorialCompleteChanged.Raise();
        OnIsBowTutorialCompleteChanged.Raise();
    }
};

} // namespace Tolvan
