// Every saver of the scenes, of every kind, comes back from the saved game as it was saved: a game is played a little
// on the island and in the mine, saved on quitting, and started again in the same process from the slot.
#include "content/scenes/scene_indices.h"
#include "engine/core/json.h"
#include "engine/core/local_clock.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/inventory/weight/items_weight.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/settings/controlls_model.h"
#include "game/shell/settings/localization_model.h"
#include "game/shell/settings/quality_model.h"
#include "game/shell/settings/sound_model.h"
#include "game/store/coins_model.h"
#include "game/store/offers/offers.h"
#include "game/store/purchases_model.h"
#include "game/store/rate_game_model.h"
#include "game/store/store_model.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/building/building_health.h"
#include "game/world/objects/world_objects.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/sleep/sleeping_model.h"
#include "game/world/spawners/spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/saving/saver.h"
#include "play/complete/furnished_game.h"

#include <cxxabi.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace Tolvan {
namespace {

// The name comes from the object's dynamic type, so savers held through the base class are told
// apart by their own class. The demangler hands back a buffer from malloc, hence std::free as the
// deleter; if it fails, the raw type name serves instead. Namespaces below Tolvan stay in the
// result.
std::string KindOf(const Saver& saver) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(saver).name(), nullptr, nullptr, &status), &std::free);
    std::string kind = status == 0 ? name.get() : typeid(saver).name();
    if (kind.starts_with("Tolvan::")) kind.erase(0, 8);
    return kind;
}

// Equal, but for what one frame of play moves: a number with a fraction may differ by a hundredth of itself.
bool SameRecord(const Json& saved, const Json& now) {
    // One double is enough to compare both sides as numbers, so a saved 61 equals a restored 61.0.
    // With 100.0 against 99.2 the gap of 0.8 is within 1.0001, so they match; the added 1e-4 lets
    // values next to zero match, where a hundredth of the value would allow almost nothing.
    if (const auto *a = saved.As<double>(), *b = now.As<double>(); a || b) {
        const auto x = saved.AsNumber(), y = now.AsNumber();
        return x && y && std::abs(*x - *y) <= 0.01 * std::max(std::abs(*x), std::abs(*y)) + 1e-4;
    }
    if (const auto* a = saved.As<Json::List>()) {
        const auto* b = now.As<Json::List>();
        if (!b || a->size() != b->size()) return false;
        for (std::size_t i = 0; i < a->size(); ++i)
            if (!SameRecord((*a)[i], (*b)[i])) return false;
        return true;
    }
    // Members are compared by position, so the same keys in another order count as a different
    // record.
    if (const auto* a = saved.As<Json::Members>()) {
        const auto* b = now.As<Json::Members>();
        if (!b || a->size() != b->size()) return false;
        for (std::size_t i = 0; i < a->size(); ++i)
            if ((*a)[i].key != (*b)[i].key || !SameRecord((*a)[i].value, (*b)[i].value)) return false;
        return true;
    }
    // From here on both sides hold the same alternative, which is what makes it sound to
    // dereference the pointer taken from now in the lines below. Integers, strings and flags must
    // match exactly.
    if (saved.value.index() != now.value.index()) return false;
    if (const auto* a = saved.As<std::string>()) return *a == *now.As<std::string>();
    if (const auto* a = saved.As<std::int64_t>()) return *a == *now.As<std::int64_t>();
    if (const auto* a = saved.As<bool>()) return *a == *now.As<bool>();
    // Only a value without content of its own gets here, and the equal index has already settled
    // it.
    return true;
}

// Records are kept as text. When either text does not parse as JSON, the two must be identical to
// the letter.
bool SameRecord(std::string_view saved, std::string_view now) {
    const std::optional<Json> a = Json::Parse(saved), b = Json::Parse(now);
    return a && b ? SameRecord(*a, *b) : saved == now;
}

// The two texts from where they first part, for a message that shows what changed.
std::string Difference(std::string_view saved, std::string_view now) {
    const auto [a, b] = std::ranges::mismatch(saved, now);
    // Keeps up to 40 characters before the parting point: texts that part at 100 are shown from
    // 60, texts that part at 10 from 0. The start never lies beyond the end of the shorter text,
    // so substr cannot throw. The search is on plain text, so a number that SameRecord would let
    // pass may be what is shown first.
    const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, a - saved.begin() - 40));
    return fmt::format("saved ...{} but holds ...{}", saved.substr(from, 100), now.substr(from, 100));
}

// The test fills two maps by saver key: defaults before and during play, restored after the
// restart. In both the first sighting of a key wins, so they must be filled at the right moment
// and not later.
class SavingCompleteTest : public FurnishedGameTest {
protected:
    struct Seen {
        std::string kind;
        std::string record;
        // Made by play: a placed object, or a thing of a scene that was not yet loaded.
        bool new_ = false;
    };

    // Each live saver by its key, with the record that it holds now.
    static std::map<std::string, Seen> LiveSavers() {
        std::map<std::string, Seen> live;
        // A saver that still awaits its restore is passed over, because what it holds then is not
        // yet the saved record; a later call picks it up.
        for (const Ref<Saver>& saver : Top().FindAllBelow<Saver>())
            if (saver->IsLive() && !saver->AwaitsRestore()) live[saver->Key()] = {KindOf(*saver), saver->RecordData()};
        return live;
    }

    // What each saver holds once it has taken its record, noted in the frame when it did, before play moves it on.
    void NoteRestored() {
        // try_emplace leaves a key that is already there alone, so calling this again after more
        // frames does not replace the first record with one that play has since moved.
        for (auto& [key, seen] : LiveSavers()) restored.try_emplace(key, std::move(seen));
    }

    // As the fixture's own, with the tutorial held as there.
    void RunUntilControlNoting() {
        while (Scenes::Instance().CurrentIndex() <= SceneIndex::Start) Engine::Instance().RunFrame(0.1);
        // The tutorial is looked up again in each round, because it may only appear while the
        // scene loads, and it is switched off before the frames run. Noting after each round
        // catches savers that get their record at different moments of the loading.
        do {
            if (auto* tutorial = Top().FindBelow<TutorialController>()) tutorial->GetNode().SetActive(false);
            RunFrames();
            NoteRestored();
        } while (Models().sceneTransitionModel->IsSceneTransition());
        // One more round after the transition has ended, for savers that take their record only
        // then.
        RunFrames();
        NoteRestored();
    }

    // Does what GoTo does, but notes from the first frames on. It does not check that the scene
    // loaded; a scene that failed to load shows up in the test as savers that are not in the
    // scenes.
    void GoToNoting(int sceneIndex) {
        Models().sceneTransitionModel->TransitScene(sceneIndex, "");
        RunFrames();
        NoteRestored();
        RunUntilControlNoting();
    }

    // Adds those not seen before, as they are now.
    void NoteDefaults(bool madeByPlay) {
        // The flag reaches only keys that are added by this call. A saver noted before play keeps
        // its early record and its false flag when this is called again with true.
        for (auto& [key, seen] : LiveSavers()) {
            seen.new_ = madeByPlay;
            defaults.try_emplace(key, std::move(seen));
        }
    }

    // Each value has to differ from the model's default by more than SameRecord forgives, or the
    // test reports that saver's kind as unchanged.
    static void ChangeTheModels() {
        const ModelsHolder& models = Models();
        models.ControllsModel->SetSensitivity(models.ControllsModel->MaxSensitivity());
        models.localizationModel->SetSelectedLocaleCode("zh-Hans");
        models.qualityModel->SetSelectedConfig(models.qualityModel->QualityConfigs().back());
        models.soundModel->SetIsSoundsOn(false);
        // The five bars get five clearly different numbers, so a record restored into the wrong
        // bar would not pass as equal.
        models.playerHealthModel->SetHealth(61);
        models.playerFoodModel->SetFood(44);
        models.playerWaterModel->SetWater(33);
        models.playerManaModel->SetMana(22);
        models.playerStaminaModel->SetStamina(55);
        models.levelingModel->SetPlayerLevel(3);
        models.levelingModel->SetPlayerExperience(40);
        models.playerAttributesModel->SetSpendedPoints(AttributeType::Stamina, 1);
        models.playerDeathModel->SetVideoResurrectUsed(true);
        models.itemsWeightModel->IncreaseWeight();
        // One recipe with a points cost is enough to alter the record, so the loop stops at the
        // first.
        for (const RecipeData& row : models.craftModel->RecipeDatas())
            if (row.pointsCost > 0) {
                models.craftModel->AddOpenRecipe(row.recipe->id);
                break;
            }
        models.dayNightCycleModel->SetDay(4);
        models.dayNightCycleModel->SetTime(0.7f);
        models.sleepingModel->SetLastSleepedDay(3);
        models.sleepingModel->SetLastSleepedTime(0.9f);
        models.questsModel->SetQuestsWatchedByPlayer(true);
        models.questsModel->SetCompleteVideoUsed(true);
        models.mainQuestsModel->SetQuestsWatchedByPlayer(true);
        models.TutorialModel->SetCompletedStep(3);
        models.coinsModel->AddCoins(77);
        models.purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
        models.storeModel->SetPurchasedCount("daily_gift", 1);
        models.storeModel->SetPurchasedDateTime("daily_gift", LocalClock::Now());
        // The two offers get different days, today and yesterday, so that one cannot stand in for
        // the other.
        models.showStarterPackOfferModel->SetLastShowDate(LocalClock::Today());
        models.showEquipmentPackOfferModel->SetLastShowDate(LocalClock::Today().PlusDays(-1));
        models.rateGameModel->SetGameRated(true);
    }

    // A spawner of each group waits an hour, and a node of each group is struck once.
    static void TakeFromTheScene() {
        // Taken once, so all spawners touched by this call get the same tick. An hour reaches well
        // beyond the few frames that are run before saving.
        const std::int64_t later = LocalClock::Now().PlusHours(1).Ticks();
        // Only the first spawner below each saver is set. Search::All also finds one that is
        // switched off at the moment.
        for (const Ref<SpawnerSaver>& saver : Top().FindAllBelow<SpawnerSaver>())
            if (auto* spawner = saver->GetNode().FindBelow<Spawner>(Search::All)) spawner->SetRespawnTimeTicks(later);
        for (const Ref<MineableResourcesSaver>& saver : Top().FindAllBelow<MineableResourcesSaver>())
            if (auto* node = saver->GetNode().FindBelow<MineableResources>())
                node->ToolUse(1.5f, node->GetNode().Position());
    }

    // The camp's savers are new to defaults, so their kinds count as changed whatever they hold.
    // The contents and health given here matter for the comparison after the restart.
    void PlayOnTheIsland() {
        ChangeTheModels();
        camp = PutUpCamp();
        ItemCollection& bag = PlayerInventory().MainItemCollection();
        bag.AddItem(Item(Definition("Rope")), 5);
        bag.AddItem(Item(Definition("Torch")), 2);
        // The torches must already be in the bag, since the slot is given the item found there.
        ShownView<HotbarView>(ViewConfigID::Hotbar).ItemViewSlotsContainer().AddItemToSlot(InBag("Torch"), 2);
        camp.chest->GetNode().FindBelow<Inventory>()->MainItemCollection().AddItem(Item(Definition("Stone")), 9);
        CraftMachine& workbench = *camp.workbench->GetNode().FindBelow<CraftMachine>();
        workbench.IngredientsItemsCollection().AddItem(Item(Definition("Wood")), 12);
        camp.foundation->GetNode().FindBelow<BuildingHealth>()->SetHealth(100);
        // Of the four Wood added, three are dropped into the world, so both the bag and the
        // dropped items have something to save. The drop action is picked out of the set by its
        // type.
        bag.AddItem(Item(Definition("Wood")), 4);
        for (const auto& action : *FindItemActionSets(ItemActionsOf::Bag)->For(Definition("Wood")))
            if (auto* drop = dynamic_cast<DropAtPositionItemAction*>(action.get()))
                drop->Drop(InBag("Wood"), PlayerItemUser(), 3);
        TakeFromTheScene();
        RunFrames(5);
    }

    // Expects the mine to be loaded already. Where a kind of mechanism is absent its loop does
    // nothing.
    void PlayInTheMine() {
        for (const Ref<PuzzleSwitch>& lever : Top().FindAllBelow<PuzzleSwitch>()) {
            lever->Switch();
            break;
        }
        for (const Ref<PuzzleMovingMechanism>& gate : Top().FindAllBelow<PuzzleMovingMechanism>()) gate->SetIsOn(true);
        for (const Ref<ActivateByItems>& gate : Top().FindAllBelow<ActivateByItems>()) {
            // The required items go into the bag before TryActivate, so that the gate finds its
            // price there.
            for (const ItemAmount& needed : gate->RequiredItems())
                PlayerInventory().MainItemCollection().AddItem(Item(*needed.definition), needed.amount);
            gate->TryActivate();
        }
        TakeFromTheScene();
        PutPlayerAt(Models().playerGO->Position() + Vec3{1, 0, 1}, 90);
        RunFrames(5);
    }

    Camp camp;
    std::map<std::string, Seen> defaults;
    std::map<std::string, Seen> restored;
};

// The order carries the proof: note defaults, play, take the live records, quit, read the slot,
// then start again and compare with the slot.
TEST_F(SavingCompleteTest, EverySaverOfEveryKindComesBackFromTheSlotAsItWasSaved) {
    KeepCreaturesAway();
    NoteDefaults(false);
    PlayOnTheIsland();
    NoteDefaults(true);
    // Taken before leaving, while the island's savers are still live.
    std::map<std::string, Seen> saved = LiveSavers();

    GoTo(SceneIndex::Mine);
    NoteDefaults(false);
    PlayInTheMine();
    NoteDefaults(true);
    // Savers met in both scenes take their later state from the mine, as that is what quitting
    // saves; those met only on the island keep their entry.
    for (auto& [key, seen] : LiveSavers()) saved.insert_or_assign(key, std::move(seen));
    Engine::Instance().Quit();

    const Json slot = Json::Parse(Contents("slot-1.json")).value_or(Json{});
    std::set<std::string> kinds, changed;
    Lines unsaved;
    for (auto& [key, seen] : saved) {
        kinds.insert(seen.kind);
        // Each record is a string inside the slot's JSON, not a nested object, which is why
        // SameRecord parses it once more.
        const auto* text = slot["records"][key].As<std::string>();
        if (!text) {
            unsaved.push_back(seen.kind + " " + key);
            continue;
        }
        // From here the expected value is what was written to the slot, not what was in memory.
        seen.record = *text;
        // The key is certain to be there: on both occasions NoteDefaults ran just before the live
        // savers were taken, with no frame between.
        const Seen& before = defaults.at(key);
        // One new or altered saver is enough to count its whole kind as changed.
        if (before.new_ || !SameRecord(before.record, seen.record)) changed.insert(seen.kind);
    }
    EXPECT_EQ(unsaved, Lines{}) << "savers whose record is not in the slot";
    Lines unchanged;
    // set_difference needs sorted input, which std::set provides.
    std::ranges::set_difference(kinds, changed, std::back_inserter(unchanged));
    EXPECT_EQ(unchanged, Lines{}) << "kinds that this game left at their defaults, so that the check proves nothing";
    // The game's own 39, the player's position and the inventories.
    EXPECT_EQ(kinds.size(), 41U) << testing::PrintToString(kinds);

    Start();
    RunUntilControlNoting();
    // The game was quit in the mine, so it must resume there. The island is visited afterwards to
    // bring its savers back as well.
    EXPECT_EQ(Models().sceneTransitionModel->CurrentSceneIndex(), SceneIndex::Mine);
    KeepCreaturesAway();
    GoToNoting(SceneIndex::Island);

    Lines lost;
    for (const auto& [key, seen] : saved) {
        const auto back = restored.find(key);
        if (back == restored.end())
            lost.push_back(fmt::format("{} {}: not in the scenes", seen.kind, key));
        else if (!SameRecord(seen.record, back->second.record))
            lost.push_back(fmt::format("{} {}: {}", seen.kind, key, Difference(seen.record, back->second.record)));
    }
    EXPECT_EQ(lost, Lines{}) << "savers whose record did not come back";
}

} // namespace
} // namespace Tolvan
