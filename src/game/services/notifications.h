// Schedules the reminders that call the player back: at 19:00 local time one, three, six and twenty-nine days
// ahead. Each run moves them forward, so a player who plays every day never sees one.
#pragma once

#include "game/framework/controllers/controller_base.h"

#include <array>
#include <string_view>

namespace Tolvan {

class NotificationsController final : public ControllerBase {
public:
    struct Reminder {
        int days = 0;
        int id = 0;
    };

    static constexpr std::string_view channelId = "default_channel_id";
    static constexpr std::string_view channelName = "Default Channel";
    static constexpr std::string_view channelDescription = "Generic notifications";
    // The notification service's default.
    static constexpr int channelImportance = 3;
    static constexpr std::string_view smallIcon = "icon_small";
    static constexpr std::string_view largeIcon = "icon_large";
    static constexpr double fireHour = 19;
    static constexpr std::array<Reminder, 4> reminders{{{1, 1}, {3, 2}, {6, 3}, {29, 4}}};

private:
    void Enabled() override;

    // A frame later, once the saved settings have chosen the player's language.
    Routine ScheduleAfterStart();
    static void Schedule();
};

} // namespace Tolvan
