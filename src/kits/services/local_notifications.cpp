/*
 * Keeps channels, scheduled and displayed notifications in memory and mirrors them in one JSON
 * file. The constructor reads the file once, and from then on the lists in memory lead: each
 * change to them is followed by a write of the whole file. Reading is lenient, so a missing or
 * damaged file gives empty lists, and a failed write costs only the copy on disk.
 */
#include "kits/services/local_notifications.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace Tolvan {
namespace {

// A field that is not text reads as empty, so one bad field does not cost the whole entry.
std::string TextOf(const Json& json, std::string_view key) {
    const auto* text = json[key].As<std::string>();
    return text ? *text : std::string();
}

std::vector<ScheduledNotification> NotificationsOf(const Json& list) {
    std::vector<ScheduledNotification> read;
    const auto* entries = list.As<Json::List>();
    if (!entries) return read;
    for (const Json& entry : *entries) {
        const std::optional<std::int64_t> id = entry["id"].AsInteger();
        const std::optional<std::int64_t> ticks = entry["fireTimeTicks"].AsInteger();
        // Without an id an entry could not be cancelled, and without a time it could not come due,
        // so it is dropped while the others are kept.
        if (!id || !ticks) continue;
        read.push_back({.id = static_cast<int>(*id),
                        .channelId = TextOf(entry, "channel"),
                        .notification = {.title = TextOf(entry, "title"),
                                         .text = TextOf(entry, "text"),
                                         .smallIcon = TextOf(entry, "smallIcon"),
                                         .largeIcon = TextOf(entry, "largeIcon"),
                                         .fireTime = LocalTime::FromTicks(*ticks)}});
    }
    return read;
}

// The keys must match those that NotificationsOf reads, or the fields are lost at the next start.
// The time goes out as whole ticks, so it comes back exactly.
void WriteNotifications(JsonWriter& json, const std::vector<ScheduledNotification>& list) {
    json.BeginList();
    for (const ScheduledNotification& entry : list) {
        json.BeginObject();
        json.Key("id");
        json.Integer(entry.id);
        json.Key("channel");
        json.String(entry.channelId);
        json.Key("title");
        json.String(entry.notification.title);
        json.Key("text");
        json.String(entry.notification.text);
        json.Key("smallIcon");
        json.String(entry.notification.smallIcon);
        json.Key("largeIcon");
        json.String(entry.notification.largeIcon);
        json.Key("fireTimeTicks");
        json.Integer(entry.notification.fireTime.Ticks());
        json.EndObject();
    }
    json.EndList();
}

// Written beside and renamed over, so that a failed write leaves the schedule before it. Not synced: a schedule
// lost in a crash is made again at the next start.
std::error_code Replace(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path beside = path;
    beside += ".new";
    {
        // The inner block closes the file before it is renamed.
        const OpenFile file(beside, O_WRONLY | O_CREAT | O_TRUNC);
        if (!file.IsOpen()) return LastSystemError();
        while (!text.empty()) {
            // A write may take only part of the text. If 4096 of 10000 bytes go out, the remaining
            // 5904 are tried in the next round.
            const ssize_t count = ::write(file.Descriptor(), text.data(), text.size());
            if (count > 0)
                text.remove_prefix(count);
            else if (count < 0 && errno == EINTR)
                continue;
            else {
                // The error is taken before the removal, which could overwrite errno. A count of
                // zero sets no errno, so it is reported as an I/O error instead of being tried for
                // ever.
                const std::error_code error = count < 0 ? LastSystemError() : std::make_error_code(std::errc::io_error);
                std::error_code ignored;
                std::filesystem::remove(beside, ignored);
                return error;
            }
        }
    }
    std::error_code error;
    std::filesystem::rename(beside, path, error);
    return error;
}

} // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : path(std::move(file)) {
    Read();
}

// A file that cannot be read or parsed is no error here: the lists just stay empty, as on a first
// start.
void LocalNotifications::Read() {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return;
    const std::optional<Json> json = Json::Parse(*text);
    if (!json) return;
    if (const auto* list = (*json)["channels"].As<Json::List>())
        for (const Json& entry : *list) {
            const std::optional<std::int64_t> importance = entry["importance"].AsInteger();
            channels.push_back({.id = TextOf(entry, "id"),
                                .name = TextOf(entry, "name"),
                                .importance = importance ? static_cast<int>(*importance) : 3,
                                .description = TextOf(entry, "description")});
        }
    displayed = NotificationsOf((*json)["displayed"]);
    // The clock is read once, so that all entries are judged against the same moment.
    const LocalTime now = LocalClock::Now();
    // An entry due exactly now counts as displayed. The move is made in memory only and reaches
    // the file with the next write; until then a new start would sort the entries the same way
    // again.
    for (ScheduledNotification& entry : NotificationsOf((*json)["scheduled"]))
        (entry.notification.fireTime <= now ? displayed : scheduled).push_back(std::move(entry));
}

// A known channel is overwritten in place, so it keeps its position in the list.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto known = std::ranges::find(channels, channel.id, &NotificationChannel::id);
    if (known == channels.end())
        channels.push_back(channel);
    else
        *known = channel;
    Write();
}

// The file is written only if something was removed, so cancelling an unknown id costs no disk
// access.
void LocalNotifications::CancelScheduled(int id) {
    if (std::erase_if(scheduled, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0) Write();
}

void LocalNotifications::CancelDisplayed(int id) {
    if (std::erase_if(displayed, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0) Write();
}

// Only the scheduled list is searched for the same id; a displayed notification with that id stays
// until it is cancelled. The fire time is not compared with the clock here, so one already past
// moves to the displayed list at the next start.
void LocalNotifications::Send(const LocalNotification& notification, int id, const std::string& channelId) {
    if (std::ranges::find(channels, channelId, &NotificationChannel::id) == channels.end()) {
        Log::Error("notifications: no channel \"{}\"", channelId);
        return;
    }
    // One notification an id, as on a phone: sending again replaces it.
    std::erase_if(scheduled, [id](const ScheduledNotification& entry) { return entry.id == id; });
    scheduled.push_back({.id = id, .channelId = channelId, .notification = notification});
    Write();
}

void LocalNotifications::Write() {
    JsonWriter json;
    json.BeginObject();
    json.Key("channels");
    json.BeginList();
    for (const NotificationChannel& channel : channels) {
        json.BeginObject();
        json.Key("id");
        json.String(channel.id);
        json.Key("name");
        json.String(channel.name);
        json.Key("importance");
        json.Integer(channel.importance);
        json.Key("description");
        json.String(channel.description);
        json.EndObject();
    }
    json.EndList();
    json.Key("scheduled");
    WriteNotifications(json, scheduled);
    json.Key("displayed");
    WriteNotifications(json, displayed);
    json.EndObject();
    // The flag is exchanged only when there is an error, so the first failure is logged and later
    // ones stay silent for the life of this object.
    if (const std::error_code error = Replace(path, json.Text()); error && !std::exchange(reported, true))
        Log::Error("notifications: cannot write {}: {}", path.string(), error.message());
}

} // namespace Tolvan
