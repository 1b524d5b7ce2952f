/*
 * Checks that scheduled notifications, their channels and the record of what was shown survive in
 * notifications.json from one run to the next. Each test moves a fixed clock and starts runs with
 * NewRun, which destroys the service and builds it again from the file, so what a new run reports
 * is what the last one saved. A reference from an earlier run is not to be used after the next
 * NewRun.
 */
#include "kits/services/local_notifications.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

const LocalTime noon = LocalTime::FromDate(2031, 3, 1).PlusHours(12);
const NotificationChannel channel{"default_channel_id", "Default Channel", 3, "Generic notifications"};

LocalNotification At(LocalTime time, std::string title = "Come back") {
    return {.title = std::move(title), .text = "The fire is out", .smallIcon = "s", .largeIcon = "l", .fireTime = time};
}

class LocalNotificationsTest : public EngineTest {
protected:
    LocalNotificationsTest() { LocalClock::Set(noon); }

    // A run of the game starts its own, from what the last one left.
    LocalNotifications& NewRun() {
        service.reset();
        return service.emplace(folder / "notifications.json");
    }

    std::optional<LocalNotifications> service;
};

TEST_F(LocalNotificationsTest, TheScheduleOutlivesTheRunAndWhatCameDueCountsAsShown) {
    LocalNotifications& first = NewRun();
    first.RegisterChannel(channel);
    // A channel or a notification sent again under the same id replaces the earlier one: the later
    // run finds one channel, renamed, and for id 2 just the one titled "Again".
    first.RegisterChannel({"default_channel_id", "Renamed", 3, "Generic notifications"});
    first.Send(At(noon.PlusHours(2)), 1, channel.id);
    first.Send(At(noon.PlusDays(3)), 2, channel.id);
    first.Send(At(noon.PlusDays(4), "Again"), 2, channel.id);
    first.Send(At(noon.PlusDays(1)), 3, "no such channel");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no channel")));

    // Three hours on, id 1, due at two hours, has passed and is listed as displayed, while id 2,
    // due in four days, still waits.
    LocalClock::Set(noon.PlusHours(3));
    LocalNotifications& later = NewRun();
    EXPECT_THAT(later.Channels(), ElementsAre(Field(&NotificationChannel::name, "Renamed")));
    EXPECT_THAT(later.Scheduled(), ElementsAre(ScheduledNotification{2, channel.id, At(noon.PlusDays(4), "Again")}));
    EXPECT_THAT(later.Displayed(), ElementsAre(ScheduledNotification{1, channel.id, At(noon.PlusHours(2))}));

    later.CancelDisplayed(1);
    later.CancelScheduled(2);
    const LocalNotifications& last = NewRun();
    EXPECT_THAT(last.Scheduled(), IsEmpty());
    EXPECT_THAT(last.Displayed(), IsEmpty());
}

TEST_F(LocalNotificationsTest, AFileThatCannotBeWrittenKeepsTheOldScheduleWithOneErrorLine) {
    LocalNotifications& running = NewRun();
    running.RegisterChannel(channel);
    running.Send(At(noon.PlusDays(1)), 1, channel.id);
    {
        const FullDisk full;
        for (int id = 2; id <= 4; ++id) running.Send(At(noon.PlusDays(id)), id, channel.id);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("notifications")));
    EXPECT_EQ(running.Scheduled().size(), 4) << "the run goes on with what it asked for";
    // The disk can be written again by now, so a count of one also shows that ending a run does
    // not save the three that failed.
    EXPECT_EQ(NewRun().Scheduled().size(), 1);
    EXPECT_THAT(FileNames(), ElementsAre("notifications.json")) << "nothing half-written is left beside it";
}

TEST_F(LocalNotificationsTest, AnUnreadableFileStartsAnEmptySchedule) {
    Put("notifications.json", "{\"scheduled\": [");
    EXPECT_THAT(NewRun().Scheduled(), IsEmpty());
}

} // namespace
} // namespace Tolvan
