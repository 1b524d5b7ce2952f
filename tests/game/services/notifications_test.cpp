#include "engine/core/json.h"
#include "engine/core/local_clock.h"
#include "kits/localization/localization.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::Each;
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

    // As the file has them, in the order in which they were scheduled.
    std::vector<Reminder> Scheduled() const {
        const std::optional<Json> file = Json::Parse(Contents("notifications.json"));
        Require(file.has_value(), "the reminders' file is not JSON");
        const Json& channel = (*file)["channels"].As<Json::List>()->at(0);
        EXPECT_EQ(*channel["id"].As<std::string>(), "default_channel_id");
        EXPECT_EQ(*channel["name"].As<std::string>(), "Default Channel");
        EXPECT_EQ(*channel["description"].As<std::string>(), "Generic notifications");
        EXPECT_EQ(channel["importance"].AsInteger(), 3);
        std::vector<Reminder> reminders;
        for (const Json& entry : *(*file)["scheduled"].As<Json::List>()) {
            EXPECT_EQ(*entry["channel"].As<std::string>(), "default_channel_id");
            reminders.push_back({*entry["id"].AsInteger(), *entry["title"].As<std::string>(),
                                 *entry["text"].As<std::string>(),
                                 *entry["smallIcon"].As<std::string>() + " " + *entry["largeIcon"].As<std::string>(),
                                 LocalTime::FromTicks(*entry["fireTimeTicks"].AsInteger())});
        }
        return reminders;
    }

    static std::vector<LocalTime> Times(const std::vector<Reminder>& reminders) {
        std::vector<LocalTime> times;
        for (const Reminder& reminder : reminders) times.push_back(reminder.fireTime);
        return times;
    }
};

TEST_F(NotificationsTest, EachRunMovesTheFourRemindersToSevenInTheEveningOfTheirDaysInThePlayersLanguage) {
    Localization::Instance().SelectLocale("en");
    RestartAt(March(1, 20));
    std::vector<Reminder> reminders = Scheduled();
    EXPECT_THAT(Times(reminders), ElementsAre(March(2, 19), March(4, 19), March(7, 19), March(30, 19)));
    ASSERT_EQ(reminders.size(), 4);
    for (std::size_t index = 0; index < reminders.size(); ++index) {
        EXPECT_EQ(reminders[index].id, index + 1);
        EXPECT_EQ(reminders[index].title, "The island is waiting");
        EXPECT_EQ(reminders[index].icons, "icon_small icon_large");
    }

    Localization::Instance().SelectLocale("zh-Hans");
    RestartAt(March(2, 10));
    reminders = Scheduled();
    EXPECT_THAT(Times(reminders), ElementsAre(March(3, 19), March(5, 19), March(8, 19), March(31, 19)));
    EXPECT_EQ(reminders.front().title, "小岛在等你");
    EXPECT_EQ(reminders.back().text, "你的营地需要你：篝火快熄了，狼群也饿了。");
}

} // namespace
} // namespace Tolvan
