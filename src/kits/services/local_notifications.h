// Reminders that the device shows at a set local time, even with the game closed. It stands in for a phone's
// notification service: what is scheduled is kept in a file of the player's, read again at the next start, and
// nothing leaves the machine. A file that cannot be written never troubles play.
#pragma once

#include "engine/core/local_clock.h"
#include "engine/core/service.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tolvan {

struct NotificationChannel {
    std::string id;
    std::string name;
    // As the phone's service counts it: 3 is its default.
    int importance = 3;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;

    bool operator==(const LocalNotification&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;

    bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications final : public Service<LocalNotifications> {
public:
    // Reads what an earlier run left. What has come due since then counts as shown.
    explicit LocalNotifications(std::filesystem::path file);

    // Registering an id again updates it.
    void RegisterChannel(const NotificationChannel& channel);
    void CancelScheduled(int id);
    void CancelDisplayed(int id);
    // On a channel that is not registered, nothing is sent.
    void Send(const LocalNotification& notification, int id, const std::string& channelId);

    const std::vector<NotificationChannel>& Channels() const { return channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled; }
    const std::vector<ScheduledNotification>& Displayed() const { return displayed; }

private:
    void Read();
    void Write();

    std::filesystem::path path;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<ScheduledNotification> displayed;
    bool reported = false;
};

} // namespace Tolvan
