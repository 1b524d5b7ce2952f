// The game with its quests under way: the tutorial done and the local clock at a known moment, and quests of the
// test's own where the authored ones would leave too much to chance.
#pragma once

#include "engine/core/local_clock.h"
#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/messages/message_feed.h"
#include "game/store/coins_model.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"
#include "support/game_test.h"

#include <algorithm>

namespace Tolvan {

class QuestsTest : public GameTest {
protected:
    // A Thursday afternoon.
    static inline const LocalTime afternoon = LocalTime::FromDate(2027, 5, 13).PlusHours(14);

    QuestsTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
        Models().messageViewModel->OnShowMessage.Add(this, [](std::string_view text, MessageColor color) {
            if (color == MessageColor::Green && text == "Quest complete!") Note(std::string(text));
        });
    }

    static QuestsModel& Daily() { return *Models().questsModel; }
    static MainQuestsModel& Story() { return *Models().mainQuestsModel; }
    static int Coins() { return Models().coinsModel->Coins(); }

    static QuestData Quest(std::string id, IQuestConditionData condition, int goal, int coins = 10,
                           int experience = 100) {
        return {.Id = std::move(id),
                .Description = "Key_Daily_Wood",
                .CompleteProgress = goal,
                .CoinsReward = coins,
                .ExperienceReward = experience,
                .QuestConditionData = std::move(condition)};
    }

    // Four quests that the player's own actions in a test can finish, so that every draw takes all of them.
    static std::vector<QuestLevelPoolData> FourQuests() {
        return {
            {.level = 1,
             .quests = {Quest("Experience", ExperienceConditionData{}, 5),
                        Quest("Eat", ConsumeAnyItemConditionData{}, 1, 0, 50),
                        Quest("Hunt", KillAnyEnemyConditionData{}, 2), Quest("Time", TimeInGameConditionData{}, 3)}}};
    }

    // With the clock at the moment, and the quests of the pools if any are given.
    static void FinishTutorialAt(LocalTime moment, std::vector<QuestLevelPoolData> pools = {}) {
        LocalClock::Set(moment);
        if (!pools.empty()) Daily().levelPoolsList = std::move(pools);
        Models().TutorialModel->SetIsTutorialComplete(true);
        RunFrames(2);
    }

    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const QuestSaveData& entry : Daily().ActiveQuestSaveDatas()) ids.push_back(entry.questID);
        return ids;
    }

    static int Progress(const std::string& id) {
        const QuestSaveData* entry = Daily().GetActiveQuestSaveData(id);
        return entry ? entry->progress : -1;
    }
};

} // namespace Tolvan
