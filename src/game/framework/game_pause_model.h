// Stops game time for as long as any source holds the pause.
#pragma once

#include "engine/core/component.h"

#include <cstdint>
#include <set>

namespace Tolvan {

enum class GamePauseSource : std::int32_t {
    SettingsWindow = 0,
    Death = 1,
    MainMenu = 2,
    StoreWindow = 3,
    RateMePopup = 4,
    MapWindow = 5,
    OfferPopup = 6,
    SceneLoading = 7,
};

class GamePauseModel : public Component {
public:
    // A source counts once, however often it pauses.
    void Pause(GamePauseSource source);
    void Unpause(GamePauseSource source);

private:
    std::set<GamePauseSource> pauseSources;
};

} // namespace Tolvan
