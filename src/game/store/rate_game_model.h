// Counts the runs of the game, and remembers whether the player has rated it.
#pragma once

#include "kits/saving/record_saver.h"

#include <algorithm>

namespace Tolvan {

struct RateGameData {
    bool gameRated = false;
    int gameRunTimes = 0;

    void Fields(auto& field) {
        field("gameRated", gameRated);
        field("gameRunTimes", gameRunTimes);
    }
};

class RateGameModel final : public RecordSaver<RateGameData> {
public:
    std::string googlePlayLink;
    std::string appStoreLink;
    // The runs on which the player is asked.
    std::vector<int> runTimesToShowMessage;

    bool GameRated() const { return data.gameRated; }
    void SetGameRated(bool value) { data.gameRated = value; }
    int GameRunTimes() const { return data.gameRunTimes; }
    void SetGameRunTimes(int value) { data.gameRunTimes = value; }

    const std::string& StoreLink() const { return googlePlayLink; }
    const std::vector<int>& RunTimesToShowMessage() const { return runTimesToShowMessage; }

    bool IsNeedToShowRateMessage() const {
        return !data.gameRated &&
               std::ranges::find(runTimesToShowMessage, data.gameRunTimes) != runTimesToShowMessage.end();
    }
};

} // namespace Tolvan
