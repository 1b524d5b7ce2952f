/*
 * Restarts the game at chosen local times and reads the reminders it schedules back from
 * notifications.json. Scheduled checks the parts common to all reminders, the channel above all,
 * and turns each entry into a Reminder, from which the test compares times, ids and texts.
 */
#include "engine/core/json.h"
#include "engine/core/local_clock.h"
#include "kits/localization/localization.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

struct Reminder {
    std::int64_t id = 0;
    std::string title;
    std::string text;
    std::string icons;
    LocalTime fireTime;

    bool operator==(const Reminder&) const = default;
};

class NotificationsTest : public GameTest {
protected:
    static LocalTime March(unsigned day, double hour) { return LocalTime::FromDate(2031, 3, day).PlusHours(hour); }

    static std::string TextOf(const Json& json, std::string_view key) {
        // A missing or wrongly typed entry becomes "(none)", so it shows up as a plain mismatch in
        // the comparison.
        const auto* text = json[key].As<std::string>();
        return text ? *text : "(none)";
    }

    // As the file has them, in the order in which they were scheduled.
    std::vector<Reminder> Scheduled() const {
        // Text that cannot be parsed becomes an empty Json, and Require then stops the test before
        // a null list is used.
        const Json file = Json::Parse(Contents("notifications.json")).value_or(Json{});
        const auto* channels = file["channels"].As<Json::List>();
        const auto* scheduled = file["scheduled"].As<Json::List>();
        Require(channels && channels->size() == 1 && scheduled, "the reminders' file is not as written");
        const Json& channel = channels->front();
        EXPECT_EQ(TextOf(channel, "id"), "default_channel_id");
        EXPECT_EQ(TextOf(channel, "name"), "Default Channel");
        EXPECT_EQ(TextOf(channel, "description"), "Generic notifications");
        EXPECT_EQ(channel["importance"].AsInteger(), 3);
        std::vector<Reminder> reminders;
        reminders.reserve(scheduled->size());
        for (const Json& entry : *scheduled) {
            EXPECT_EQ(TextOf(entry, "channel"), "default_channel_id");
            reminders.push_back({entry["id"].AsInteger().value_or(-1), TextOf(entry, "title"), TextOf(entry, "text"),
                                 TextOf(entry, "smallIcon") + " " + TextOf(entry, "largeIcon"),
                                 LocalTime::FromTicks(entry["fireTimeTicks"].AsInteger().value_or(0))});
        }
        return reminders;
    }

    static std::vector<LocalTime> Times(const std::vector<Reminder>& reminders) {
        std::vector<LocalTime> times(reminders.size());
        std::ranges::transform(reminders, times.begin(), &Reminder::fireTime);
        return times;
    }
};

TEST_F(NotificationsTest, EachRunMovesTheFourRemindersToSevenInTheEveningOfTheirDaysInThePlayersLanguage) {
    Localization::Instance().SelectLocale("en");
    // From 1 March the reminders fall 1, 3, 6 and 29 days later: on the 2nd, 4th, 7th and 30th at
    // 19:00.
    RestartAt(March(1, 20));
    std::vector<Reminder> reminders = Scheduled();
    EXPECT_THAT(Times(reminders), ElementsAre(March(2, 19), March(4, 19), March(7, 19), March(30, 19)));
    ASSERT_EQ(reminders.size(), 4);
    for (std::size_t index = 0; index < reminders.size(); ++index) {
        EXPECT_EQ(reminders[index].id, index + 1);
        EXPECT_EQ(reminders[index].title, "The island is waiting");
        EXPECT_EQ(reminders[index].icons, "icon_small icon_large");
    }

    // The language is changed before the restart, as it is the new run that schedules the texts.
    Localization::Instance().SelectLocale("zh-Hans");
    RestartAt(March(2, 10));
    reminders = Scheduled();
    // Counted from 2 March with the same gaps. At 10:00 that day's 19:00 is still to come, yet the
    // first reminder is for the 3rd. Four entries in all show that those of the run before were
    // replaced, not added to.
    EXPECT_THAT(Times(reminders), ElementsAre(March(3, 19), March(5, 19), March(8, 19), March(31, 19)));
    EXPECT_EQ(reminders.front().title, "小岛在等你");
    EXPECT_EQ(reminders.back().text, "你的营地需要你：篝火快熄了，狼群也饿了。");
}

} // namespace
} // namespace Tolvan
