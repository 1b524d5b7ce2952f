/*
 * Plans the return reminders whenever the controller is enabled, through a routine that first
 * waits one frame. Schedule registers the channel, fills in one notification with localized texts
 * and sends it once per entry of reminders, changing just its time.
 */
#include "game/services/notifications.h"

#include "engine/core/local_clock.h"
#include "kits/localization/localization.h"
#include "kits/services/local_notifications.h"

namespace Tolvan {

void NotificationsController::Enabled() {
    StartRoutine(ScheduleAfterStart());
}

Routine NotificationsController::ScheduleAfterStart() {
    co_await NextFrame();
    Schedule();
}

void NotificationsController::Schedule() {
    LocalNotifications& service = LocalNotifications::Instance();
    const std::string channel(channelId);
    service.RegisterChannel({.id = channel,
                             .name = std::string(channelName),
                             .importance = channelImportance,
                             .description = std::string(channelDescription)});

    const Localization& strings = Localization::Instance();
    LocalNotification reminder{.title = strings.Text("Other Table", "Key_Notification_Title"),
                               .text = strings.Text("Other Table", "Key_Notification_Text"),
                               .smallIcon = std::string(smallIcon),
                               .largeIcon = std::string(largeIcon)};
    const LocalTime now = LocalClock::Now();
    for (const auto [days, id] : reminders) {
        // Date() drops the time of day before the hour is added: enabled on the 10th at 22:30, the
        // one-day reminder falls on the 11th at 19:00, not on the 12th at 17:30.
        reminder.fireTime = now.PlusDays(days).Date().PlusHours(fireHour);
        // The ids are the same on each run, so the earlier copy, waiting or already shown, is
        // removed before the new one is sent.
        service.CancelScheduled(id);
        service.CancelDisplayed(id);
        service.Send(reminder, id, channel);
    }
}

} // namespace Tolvan
