/*
 * Checks talents from the window and its badge down to the player's models, along with the talent
 * table and the damage of a hit that their bonuses feed. Levels grant points, points spent on a
 * talent raise its level, and the attributes model passes the bonus of that level on to health,
 * stamina, armor, attack, speed, jump and falls. Some tests learn by tapping, which needs an open
 * window, a free point and a level high enough. Others set the points in the model directly to
 * reach states quickly or to reach ones that taps cannot.
 */
#include "content/tables/talents.h"
#include "engine/core/enum_names.h"
#include "engine/core/failure.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/fall_damage.h"
#include "game/player/leveling/experience_view.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_view.h"
#include "game/player/talents/talents_button.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/coins_model.h"
#include "game/store/screens/store_view.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/screen_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using enum AttributeType;
using testing::HasSubstr;

class TalentsTest : public GameTest {
protected:
    // The expected texts below are English, so the language must not depend on the machine.
    TalentsTest() { Localization::Instance().SelectLocale("en"); }

    // Both accessors look their object up at each call, so they remain right after a restart.
    static PlayerAttributesModel& Attributes() { return *Models().playerAttributesModel; }
    static PlayerAttributesView& Window() { return ShownView<PlayerAttributesView>(ViewConfigID::PlayerAttributes); }

    // Each level row of the table grants one point.
    static void ReachLevel(int level) {
        // Level 1 grants nothing, so level 5 gives 4 points and level 8 gives 7. The frames let
        // the badge and the window take up the change.
        Models().levelingModel->SetPlayerLevel(level);
        RunFrames();
    }

    static void OpenByButton() {
        const Node& button = ShownView<TalentsButtonView>(ViewConfigID::TalentsButton).GetNode();
        Tap(*button.FindBelow<Button>());
    }

    static AttributeView& Tile(AttributeType type) {
        // The window must be open. Inactive tiles are passed over, so a leftover tile with the
        // same type is not returned.
        for (const Ref<AttributeView>& tile : Window().attributeViews)
            if (tile->GetNode().IsActive() && tile->Type() == type) return *tile;
        Fail("the window has no such tile");
    }

    static bool BadgeShows() {
        const Node& button = ShownView<TalentsButtonView>(ViewConfigID::TalentsButton).GetNode();
        // Tests the whole chain of parents, so a badge inside a hidden button counts as not shown.
        return button.FindBelow<TalentsNotificationActivator>()->notificationObject->IsActiveInTree();
    }

    static void Learn(AttributeType type, int times = 1) {
        // The learn button acts on the selected tile, so the tile is tapped first. Each further
        // tap spends one more point on the same talent. Nothing here checks that a tap was
        // accepted.
        Tap(Tile(type));
        for (int i = 0; i < times; ++i) Tap(*Window().learnButton);
    }
};

TEST_F(TalentsTest, TheStripAndTheButtonOpenTheTalentsInsideTheMenusFrame) {
    for (const bool byStrip : {true, false}) {
        if (byStrip)
            Tap(*ShownView<ExperienceView>(ViewConfigID::Experience).GetNode().FindBelow<Button>());
        else
            OpenByButton();
        const auto& menu = ShownView<MainMenuView>(ViewConfigID::MainMenu);
        EXPECT_EQ(Window().GetNode().Parent(), menu.subViewsContainer.Get());
        EXPECT_EQ(Window().attributeViews.size(), Attributes().AttributeLevelDataSettings().size());
        // Closing the menu makes the second pass open it afresh by the other way.
        Models().mainMenuViewModel->Hide();
        RunFrames();
    }
}

TEST_F(TalentsTest, LearningSpendsTheFreePointsUntilTheBadgeAndTheButtonGiveOut) {
    EXPECT_FALSE(BadgeShows());
    ReachLevel(5);
    EXPECT_TRUE(BadgeShows());
    OpenByButton();
    // Five levels give four points, as the first grants none.
    EXPECT_EQ(Window().pointsText->Text(), "Talent points: 4");
    EXPECT_TRUE(Window().learnButton->Interactable());

    Learn(Health);
    Learn(MeleeAttack);
    EXPECT_EQ(Window().pointsText->Text(), "Talent points: 2");
    EXPECT_EQ(Tile(Health).levelText->Text(), "Level 1");
    EXPECT_EQ(Tile(Health).valueText->Text(), "+10");
    // A talent without points shows an empty value, not a zero.
    EXPECT_EQ(Tile(RangeAttack).valueText->Text(), "");
    // The first level adds 10 to the basic 100, at once and without closing the window.
    EXPECT_FLOAT_EQ(Models().playerHealthModel->Maximum(), 110);
    EXPECT_TRUE(BadgeShows());

    Learn(RangeAttack);
    Learn(Stamina);
    // Each of the four taps on learn cost one point, so none of the four is left.
    EXPECT_EQ(Window().pointsText->Text(), "Talent points: 0");
    EXPECT_FALSE(Window().learnButton->Interactable());
    EXPECT_FALSE(BadgeShows());
}

// Health has 10, 20, 35, 50, 70 at levels 2, 6, 12, 20, 30.
TEST_F(TalentsTest, TheDescriptionTellsWhatTheNextLevelAddsAndWhenItOpens) {
    // A row sets the player's level and the points spent on Health. An empty hint means that the
    // unlock line must be hidden.
    struct Case {
        int playerLevel, spent;
        std::string name, value, hint;
    };
    ReachLevel(40);
    OpenByButton();
    for (const Case& c : {
             // The bracket holds the gain over the present bonus, not the bonus of the next level.
             // With 2 points Health stands at 20 and the third level gives 35, so it reads +15.
             // That level opens at 12, so the hint shows for a player of level 6 and is gone at
             // 12.
             Case{1, 0, "Vitality", "Health <color=#00ff00>(+10)", "Unlocks at level 2"},
             {6, 2, "Vitality (Lvl 2)", "Health +20 <color=#00ff00>(+15)", "Unlocks at level 12"},
             {12, 2, "Vitality (Lvl 2)", "Health +20 <color=#00ff00>(+15)", ""},
             {40, 5, "Vitality (Lvl 5)", "Health +70 <color=#00ff00>(Fully learned)", ""},
         }) {
        Models().levelingModel->SetPlayerLevel(c.playerLevel);
        // The number is set outright, not added, so each row starts clean whatever the last one
        // left.
        Attributes().SetSpendedPoints(Health, c.spent);
        // Selecting another tile first makes the tap on Health a real change of selection, so its
        // texts are written for the new row.
        Tap(Tile(MeleeAttack));
        Tap(Tile(Health));
        EXPECT_TRUE(Tile(Health).selectionBorder->IsActive());
        EXPECT_FALSE(Tile(MeleeAttack).selectionBorder->IsActive());
        EXPECT_EQ(Window().talentNameText->Text(), c.name);
        EXPECT_EQ(Window().talentValueText->Text(), c.value);
        EXPECT_EQ(Window().talentDescriptionText->Text(),
                  Localization::Instance().Text("Other Table", "Key_Talent_Health_Description"));
        EXPECT_EQ(Window().levelUnlockGO->IsActive(), !c.hint.empty()) << c.spent;
        if (!c.hint.empty()) EXPECT_EQ(Window().levelUnlockText->Text(), c.hint);
        // Learning needs the next level to be open and fewer than the five levels of Health to be
        // learnt.
        EXPECT_EQ(Window().learnButton->Interactable(), c.hint.empty() && c.spent < 5) << c.playerLevel;
    }
}

TEST_F(TalentsTest, EachTalentReachesItsModelAtOnceAndLeavesItOnReset) {
    ReachLevel(40);
    const auto& bonuses = *Models().playerAttackBonusesModel;
    const auto& falls = *Models().playerFallDamageModel;
    const auto speed = [] { return PlayerLocomotion().GetAbility<SpeedChange>(AbilityIndex::Fast)->IsActive(); };
    const auto jump = [] { return PlayerLocomotion().GetAbility<JumpAbility>(AbilityIndex::Jump)->force; };
    // Pairs each additive talent with a reading of the model that it should change. Speed, jump
    // and falls are checked apart, since they switch to another state or value and do not add a
    // number.
    const std::vector<std::pair<AttributeType, std::function<float()>>> effects{
        {Health, [] { return Models().playerHealthModel->Maximum(); }},
        {Stamina, [] { return Models().playerStaminaModel->Maximum(); }},
        {Armor, [] { return Models().playerArmorModel->Armor(); }},
        {MeleeAttack, [&] { return bonuses.MeleeAttackBonus(); }},
        {RangeAttack, [&] { return bonuses.RangeAttackBonus(); }},
        {MagicAttack, [&] { return bonuses.MagicAttackBonus(); }},
        {CritChance, [] { return Models().playerAttackCriticalModel->CriticalChance(); }},
    };
    // Readings taken before any point is spent, so that the test compares differences and does not
    // depend on the basic values.
    std::vector<float> before(effects.size());
    std::ranges::transform(effects, before.begin(), [](const auto& effect) { return effect.second(); });
    const float normalJump = jump();
    const float normalFall = falls.MinDamageHeight();

    for (const auto& [type, effect] : effects) Attributes().SetSpendedPoints(type, 2);
    Attributes().SetSpendedPoints(IncreasedMoveSpeed, 1);
    Attributes().SetSpendedPoints(Acrobatics, 1);
    // Two points must move each reading by exactly the bonus that the table gives for level 2.
    for (std::size_t i = 0; i < effects.size(); ++i)
        EXPECT_FLOAT_EQ(effects[i].second() - before[i], Attributes().GetAttributeBonusValue(effects[i].first, 2))
            << EnumName(effects[i].first);
    EXPECT_TRUE(speed());
    EXPECT_FLOAT_EQ(jump(), Models().playerJumpModel->increasedJumpForce);
    EXPECT_FLOAT_EQ(falls.MinDamageHeight(), falls.minIncreasedDamageHeight);

    // Fills health up to the raised maximum, so the reset has something to cut back to 100.
    Models().playerHealthModel->SetHealth(Models().playerHealthModel->Maximum());
    Attributes().ResetAllPoints();
    // The reset must bring each model back to its first reading without a restart.
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_FLOAT_EQ(effects[i].second(), before[i]);
    EXPECT_FLOAT_EQ(Models().playerHealthModel->Health(), 100);
    EXPECT_FALSE(speed());
    EXPECT_FLOAT_EQ(jump(), normalJump);
    EXPECT_FLOAT_EQ(falls.MinDamageHeight(), normalFall);
}

TEST_F(TalentsTest, ABonusIsThatOfTheHighestLevelLearnedNotASum) {
    // Five points give the 70 of level five, not the 185 that all five levels add up to. Nine
    // points are past the last level and still give 70, while zero and negative points give
    // nothing.
    for (const auto [points, bonus] : {std::pair{-1, 0.0f}, {0, 0.0f}, {1, 10.0f}, {2, 20.0f}, {5, 70.0f}, {9, 70.0f}})
        EXPECT_FLOAT_EQ(Attributes().GetAttributeBonusValue(Health, points), bonus) << points;
    // Mana has no talent in the table, so points on it yield no bonus.
    EXPECT_FLOAT_EQ(Attributes().GetAttributeBonusValue(Mana, 3), 0);
}

TEST_F(TalentsTest, AResetAsksThenCostsThreeCoinsAPointThroughTheStore) {
    // Level 8 gives 7 points, which the 2, 2, 1 and 2 below use up.
    ReachLevel(8);
    OpenByButton();
    Learn(Health, 2);
    Learn(MeleeAttack, 2);
    Learn(Stamina, 1);
    Learn(RangeAttack, 2);
    // Seven points at 3 coins each.
    EXPECT_EQ(Window().resetPriceText->Text(), "21");
    // This is the full health that two levels allow, 100 and 20, so the reset has to lower it with
    // the maximum.
    Models().playerHealthModel->SetHealth(120);

    Tap(*Window().resetButton);
    auto& question = ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup);
    EXPECT_EQ(question.questionText->Text(), Localization::Instance().Text("UI Table", "Key_Reset_Talents_Points"));
    Tap(*question.noButtonText);
    // Answering no leaves the points as they were.
    EXPECT_EQ(Attributes().GetAllSpendedAttributesPoints(), 7);

    Tap(*Window().resetButton);
    Tap(*ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup).yesButtonText);
    // A new game starts with 150 coins.
    EXPECT_EQ(Models().coinsModel->Coins(), 150 - 21);
    EXPECT_EQ(Attributes().GetAllSpendedAttributesPoints(), 0);
    EXPECT_FLOAT_EQ(Models().playerHealthModel->Health(), 100);
    EXPECT_EQ(Window().pointsText->Text(), "Talent points: 7");
    // With no points spent there is nothing to reset, so the button is hidden.
    EXPECT_FALSE(Window().resetButton->GetNode().IsActive());
}

TEST_F(TalentsTest, WithTooFewCoinsTheResetOpensTheStoreOnCoins) {
    ReachLevel(8);
    OpenByButton();
    Learn(Health, 2);
    // Two points cost 6 coins to reset, so 5 is one too few.
    Models().coinsModel->SetCoins(5);
    Tap(*Window().resetButton);
    // The balance is checked before the question is asked, so the player is not asked about a
    // reset that cannot be paid.
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuestionPopup));
    const auto& store = ShownView<StoreView>(ViewConfigID::Store);
    const TabsButtonView& coins = *store.tabButtons.at("Coins");
    EXPECT_EQ(coins.backgound->GetColor(), coins.selectedBGColor);
    EXPECT_EQ(Attributes().GetSpendedPoints(Health), 2);
    EXPECT_EQ(Models().coinsModel->Coins(), 5);
}

TEST_F(TalentsTest, SpentPointsAreSavedAndATalentThatLeftTheGameGivesThemBack) {
    ReachLevel(10);
    Attributes().SetSpendedPoints(Armor, 3);
    Restart();
    EXPECT_EQ(Attributes().GetSpendedPoints(Armor), 3);
    // The third level of Armor gives 4, and it reaches the armor model on loading as it does on
    // learning.
    EXPECT_FLOAT_EQ(Models().playerArmorModel->AttributArmorBonus(), 4);

    // Feeds the model data in the shape of a save, where the keys are the numbers of the enum.
    // Doubled braces are how fmt writes a single one.
    Attributes().ApplyData(
        fmt::format(R"({{"attributeSpendedPoints": [{{"key": {}, "value": 4}}, {{"key": {}, "value": 2}}]}})",
                    static_cast<int>(Mana), static_cast<int>(Armor)));
    EXPECT_EQ(Attributes().GetSpendedPoints(Mana), 0);
    EXPECT_EQ(Attributes().GetSpendedPoints(Armor), 2);
    // Level 10 gives 9 points and Armor holds 2. The 4 on Mana are dropped and do not count as
    // spent, so 7 are free.
    EXPECT_EQ(Attributes().GetAvailableFreePoints(), 7);
}

TEST_F(TalentsTest, AbsurdSavedPointsShowTheLastLevelLeaveNoneFreeAndPriceTheResetAtTheLargestBalance) {
    constexpr int most = std::numeric_limits<int>::max();
    ReachLevel(10);
    const auto load = [](int health, int armor) {
        Attributes().ApplyData(
            fmt::format(R"({{"attributeSpendedPoints": [{{"key": {}, "value": {}}}, {{"key": {}, "value": {}}}]}})",
                        static_cast<int>(Health), health, static_cast<int>(Armor), armor));
    };
    // Negative counts are read as 0. If they were subtracted as they stand, they would hand out
    // extra free points.
    load(std::numeric_limits<int>::min(), -1);
    EXPECT_EQ(Attributes().GetSpendedPoints(Health), 0) << "nothing is learnt fewer than no times";
    EXPECT_EQ(Attributes().GetAvailableFreePoints(), 9);

    load(most, most);
    // Two counts at the maximum would overflow int when added, so the sum has to stop there.
    EXPECT_EQ(Attributes().GetAllSpendedAttributesPoints(), most);
    // With far more spent than the 9 granted, no point may appear to be free.
    EXPECT_LE(Attributes().GetAvailableFreePoints(), 0);
    Models().coinsModel->SetCoins(most);
    OpenByButton();
    Tap(Tile(Armor));
    EXPECT_FALSE(Window().learnButton->Interactable());
    Tap(*Window().resetButton);
    Tap(*ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup).yesButtonText);
    // Three coins a point would overflow too. The price stops at the largest int, which takes
    // exactly the whole balance set above.
    EXPECT_EQ(Models().coinsModel->Coins(), 0);
    EXPECT_EQ(Attributes().GetAllSpendedAttributesPoints(), 0);
}

TEST_F(TalentsTest, AFaultyTalentTableIsRefused) {
    const std::string level = R"({"openPlayerLevel": 2, "attributeBonus": 10})";
    // Builds one row of the table. Each case below spoils one thing in it, so the complaint can
    // come from that fault alone.
    const auto talent = [&](std::string_view type, std::string_view icon, std::string_view name, std::string levels) {
        return fmt::format(
            R"({{"attributeType": "{}", "Icon": "{}", "name": "{}", "valueName": "Key_Talent_Health_Value",
                               "description": "Key_Talent_Health_Description", "levelsData": [{}]}})",
            type, icon, name, levels);
    };
    const std::string health = talent("Health", "talent_health", "Key_Talent_Health", level);
    // Talents and levels are counted from 1 in the complaints. In the fifth case the second level
    // opens at 1, before the first one at 2. The sixth repeats a good row, so the second copy is
    // blamed. The last is a sound row for Armor, refused because the table as a whole lacks
    // Health.
    for (const auto& [talents, complaint] : {
             std::pair{talent("Health", "talent_health", "Key_Talent_Health", ""), "talent 1 levelsData is empty"},
             {talent("Luck", "talent_health", "Key_Talent_Health", level), "talent 1 attributeType names no talent"},
             {talent("Health", "no_such_icon", "Key_Talent_Health", level), "talent 1 Icon names no icon"},
             {talent("Health", "talent_health", "Key_Nothing", level), "talent 1 name names no string"},
             {talent("Health", "talent_health", "Key_Talent_Health",
                     level + R"(, {"openPlayerLevel": 1, "attributeBonus": 20})"),
              "talent 1 level 2 openPlayerLevel opens before"},
             {fmt::format("{0},{0}", health), "talent 2 attributeType comes twice"},
             {talent("Armor", "talent_armor", "Key_Talent_Armor", level), "have no Health"},
         }) {
        Put("talents.json", fmt::format(R"({{"resetOnePointPrice": 3, "talents": [{}]}})", talents));
        // The message must name the file as well as the fault.
        EXPECT_THAT([&] { ReadTalents(AuthoredFile(folder / "talents.json"), BuildFolder() / "assets" / "icons"); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("talents.json"), HasSubstr(complaint))));
    }
}

TEST_F(TalentsTest, AHitAddsTheBonusOfItsKindAndMayBeCritical) {
    auto& bonuses = *Models().playerAttackBonusesModel;
    auto& critical = *Models().playerAttackCriticalModel;
    // Each kind of attack gets a different bonus, so a mix-up between kinds would show in the
    // damage.
    bonuses.SetPlayerAttributesMeleeAttackBonus(3);
    bonuses.SetEquipmentRangeAttackBonus(5);
    bonuses.SetPlayerAttributesMagicAttackBonus(7);
    struct Case {
        AttackType type;
        float chance;
        float damage;
        bool critical;
    };
    // The bonus is added before a critical hit doubles the sum: 10 and 3 make 13, or 26 when
    // critical. An attack type outside the enum gets no bonus, so 10 becomes 20.
    for (const Case& c : {
             Case{AttackType::Melee, 100, 26, true},
             {AttackType::Melee, -1, 13, false},
             {AttackType::Ranged, 100, 30, true},
             {AttackType::Ranged, -1, 15, false},
             {AttackType::Magic, 0, 17, false},
             {static_cast<AttackType>(9), 100, 20, true},
         }) {
        critical.defualtCriticalChance = c.chance;
        // The critical roll is random. Fifty hits a row show that a chance of 100 hits each time
        // and that one of 0 or less does not.
        for (int hit = 0; hit < 50; ++hit) {
            const CalculateDamageResult result = Models().playerAttackDamageModel->CalculateDamage(10, c.type);
            EXPECT_FLOAT_EQ(result.damage, c.damage) << EnumName(c.type) << " " << c.chance;
            EXPECT_EQ(result.isCritical, c.critical);
        }
    }

    // About one in twenty with no talents.
    critical.defualtCriticalChance = 5;
    int criticals = 0;
    for (int hit = 0; hit < 4000; ++hit)
        criticals += Models().playerAttackDamageModel->CalculateDamage(10, AttackType::Melee).isCritical;
    // Five percent of 4000 is 200. The margin of 50 is over three standard deviations, which are
    // about 14 here, so chance rarely fails the test.
    EXPECT_NEAR(criticals, 200, 50);
}

TEST_F(TalentsTest, ABonusSetterRaisesItsEventOnlyForANewValue) {
    auto& bonuses = *Models().playerAttackBonusesModel;
    bonuses.OnMeleeAttackBonusChanged.Add(this, Noting("melee"));
    bonuses.OnRangeAttackBonusChanged.Add(this, Noting("ranged"));
    Models().playerAttackCriticalModel->OnCriticalChanceChanged.Add(this, Noting("critical"));
    bonuses.SetEquipmentMeleeAttackBonus(2);
    // The repeated value leaves the bonus as it is, so the trace below holds melee just once. The
    // critical chance is tried in the same way.
    bonuses.SetEquipmentMeleeAttackBonus(2);
    bonuses.SetPlayerAttributesRangeAttackBonus(1);
    Models().playerAttackCriticalModel->SetEquipmentCriticalChanceBonus(4);
    Models().playerAttackCriticalModel->SetEquipmentCriticalChanceBonus(4);
    EXPECT_EQ(TakeTrace(), (Lines{"melee", "ranged", "critical"}));
}

} // namespace
} // namespace Tolvan
