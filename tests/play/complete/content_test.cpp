// The content as a whole, read from the real tables and from the scenes as they are built: every item can be had in
// play and is good for something, every recipe can be made, and every text can be shown in both languages.
#include "content/scenes/scene_indices.h"
#include "content/tables/tables.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/ui/ui.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/quests/world/story_objects.h"
#include "game/world/building/building_model.h"
#include "game/world/enemies/enemies_spawner.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/fish/fish.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_bag_spawner.h"
#include "game/world/spawners/pickup_spawner.h"
#include "kits/building/builder.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/item_pickup.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"
#include "kits/pool/object_pool.h"
#include "play/complete/furnished_game.h"

#include <fstream>
#include <regex>
#include <set>

namespace Tolvan {
namespace {

using Items = std::set<const ItemDefinition*>;

// The set is ordered by address, so the order of the names can differ between runs. An empty set
// gives an empty string, which is what the test compares with.
std::string Names(const Items& items) {
    std::string names;
    for (const ItemDefinition* item : items) names += (names.empty() ? "" : ", ") + item->name;
    return names;
}

// Whatever the loot could give counts, however small its chance. Entries without a definition are
// passed over.
Items LootOf(const RandomLootSettings& loot) {
    Items items;
    for (const RandomLootCell& cell : loot.randomLootCells)
        for (const RandomLootItem& entry : cell.randomLootItems)
            if (entry.itemDefinition) items.insert(entry.itemDefinition);
    return items;
}

// Keeps the kinds and drops the counts, so the search for what can be had asks whether an item can
// be got at all, not how many.
Items Amounts(std::span<const ItemAmount> amounts) {
    Items items;
    for (const ItemAmount& amount : amounts) items.insert(amount.definition);
    return items;
}

std::string Text(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Every string value in it, at any depth.
void StringsOf(const Json& json, std::vector<std::string>& strings) {
    // As gives null for a value of another type, so one of the three branches applies at most.
    // Member names are not collected, just their values; numbers and the like add nothing.
    if (const auto* text = json.As<std::string>()) strings.push_back(*text);
    if (const auto* list = json.As<Json::List>())
        for (const Json& entry : *list) StringsOf(entry, strings);
    if (const auto* members = json.As<Json::Members>())
        for (const JsonMember& member : *members) StringsOf(member.value, strings);
}

// The walk starts at the node itself, so a node counts as below itself. ReadScene relies on it to
// leave out an inventory that sits on the player's own node.
bool IsBelow(const Node& node, const Node& above) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &above) return true;
    return false;
}

// Without its comments, whose examples name no real key.
std::string CodeOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string code;
    // Without a "//" find gives npos and substr keeps the whole line. The newline is put back so
    // that text from two lines never joins into one.
    for (std::string line; std::getline(file, line);) code += line.substr(0, line.find("//")) + '\n';
    return code;
}

// The lead byte tells the length, and the mask 0x7f >> length strips its marker bits; each further
// byte adds six bits. For 火, the bytes E7 81 AB: length 3, mask 0x0f, so 7, then 0x1C1, then
// 0x706B. A sequence cut off at the end of the text stops at the last byte.
std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7fU >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            character = (character << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fU);
        characters.push_back(character);
        i += length;
    }
    return characters;
}

// Gathers into three collections, over four scenes and the tables, where items come from, what
// they are good for and which recipes are listed. Items and recipes are known by address, so the
// definitions found here must be the same objects that the registers hold.
class ContentCompleteTest : public FurnishedGameTest {
protected:
    // Where an item comes from in play, and what the player must have first.
    struct Source {
        std::string via;
        Items gives;
        // Empty when the source is open to the player from the start. Otherwise each item here
        // must be obtainable before the source gives anything.
        Items needs;
        // Set for crafting alone, so that the test can find the sources of a given recipe; null
        // for loot, pickups and the store.
        const CraftingRecipe* recipe = nullptr;
    };

    void Give(std::string via, Items gives, Items needs = {}, const CraftingRecipe* recipe = nullptr) {
        sources.push_back({std::move(via), std::move(gives), std::move(needs), recipe});
    }

    void Use(const ItemDefinition* item, std::string how) {
        // Callers may pass a null item, as a quest record or a gate might hold, and nothing is
        // noted for it.
        if (item) uses[item].insert(std::move(how));
    }

    // What an object that the pool lends carries, looked at and given back at once.
    static Node* Lend(const std::string& name) {
        // Far off the map, so that the borrowed object meets nothing in the scene. The result may
        // be null; if it is not, the caller must return it to the pool.
        static const Vec3 outOfTheWay{-500, -500, -500};
        return ObjectPool::Instance().Take(name, outOfTheWay, {});
    }

    // The things of the loaded content scene that give items or take them.
    void ReadScene(const std::string& scene) {
        const Node& top = Top();
        const Node* player = Models().playerGO.Get();
        for (const Ref<PickupSpawner>& spawner : top.FindAllBelow<PickupSpawner>(Search::All))
            Give(scene + " pickups", {spawner->pickupItemDefinition});
        for (const Ref<MineableResources>& node : top.FindAllBelow<MineableResources>(Search::All)) {
            Give(scene + " resource nodes", {node->resourcesItemDefinition});
            Give(scene + " resource nodes' bonus", LootOf(node->bonusLootSettings));
        }
        for (const Ref<LootBoxSpawner>& box : top.FindAllBelow<LootBoxSpawner>(Search::All))
            Give(scene + " loot boxes", LootOf(box->lootSettings));
        for (const Ref<PickupBagSpawner>& bag : top.FindAllBelow<PickupBagSpawner>(Search::All))
            Give(scene + " barrels and vases", LootOf(bag->randomLootSettings));
        for (const Ref<Inventory>& inventory : top.FindAllBelow<Inventory>(Search::All)) {
            // What the player carries is not a source. Counted as one, it would make the contents
            // of the bag look obtainable without anything in play giving them.
            if (player && IsBelow(inventory->GetNode(), *player)) continue;
            Items held;
            for (const ItemStack& stack : inventory->MainItemCollection().Stacks())
                held.insert(&stack.item.Definition());
            Give(scene + " containers", held);
        }
        for (const Ref<ItemObject>& lying : top.FindAllBelow<ItemObject>(Search::All))
            if (const std::optional<Item>& item = lying->GetItem())
                Give(scene + " items lying about", {&item->Definition()});
        // A spawner names its creature but does not hold its loot, so one is borrowed from the
        // pool under the name of its enum value and its loot settings are read. It goes back
        // whether or not it has loot. The fish below are read the same way.
        for (const Ref<EnemiesSpawner>& spawner : top.FindAllBelow<EnemiesSpawner>(Search::All))
            if (Node* enemy = Lend(EnumName(spawner->enemyTargetID))) {
                if (const auto* loot = enemy->FindBelow<EnemyLoot>(Search::All))
                    Give(scene + " " + EnumName(spawner->enemyTargetID), LootOf(loot->lootSettings));
                ObjectPool::Instance().Return(*enemy);
            }
        for (const Ref<FishesSpawner>& spawner : top.FindAllBelow<FishesSpawner>(Search::All))
            if (Node* fish = Lend(spawner->fishPoolName)) {
                if (const auto* caught = fish->FindBelow<Fish>(Search::All))
                    Give(scene + " fish", LootOf(caught->LootSettings()));
                ObjectPool::Instance().Return(*fish);
            }
        for (const Ref<InteractableWorldQuestEvent>& find : top.FindAllBelow<InteractableWorldQuestEvent>(Search::All))
            if (find->item) Give(scene + " story finds", {find->item});
        // A gate takes items and gives none, so it adds uses and no source.
        for (const Ref<ActivateByItems>& gate : top.FindAllBelow<ActivateByItems>(Search::All))
            for (const ItemAmount& needed : gate->RequiredItems()) Use(needed.definition, "opens a gate");
    }

    void ReadRecipes() {
        const Tables& tables = Tables::Instance();
        for (const RecipeData& row : tables.craft.recipes) {
            // Both loops fill this set. A recipe of the register that is missing from it
            // afterwards is reported, as neither the hand nor a machine offers it.
            listedRecipes.insert(row.recipe);
            Give("crafting " + row.recipe->name, Amounts(row.recipe->output), Amounts(row.recipe->ingredients),
                 row.recipe);
            for (const ItemAmount& ingredient : row.recipe->ingredients) Use(ingredient.definition, "crafted with");
        }
        for (const auto& [machine, recipes] : tables.machines.byMachine) {
            const ItemDefinition* piece = ItemRegister::Instance().Find(machine);
            for (const CraftMachineRecipe& recipe : recipes) {
                listedRecipes.insert(recipe.recipe);
                Items needs = Amounts(recipe.Recipe().ingredients);
                // The machine is itself an item that has to be had first, so its recipes open up
                // only after it does, along with their ingredients.
                needs.insert(piece);
                Give(machine + " making " + recipe.Recipe().name, Amounts(recipe.Recipe().output), needs,
                     recipe.recipe);
                for (const ItemAmount& ingredient : recipe.Recipe().ingredients)
                    Use(ingredient.definition, "worked in the " + machine);
            }
        }
    }

    void ReadTheRest() {
        const Tables& tables = Tables::Instance();
        for (const StoreProduct& product : tables.store.products) {
            if (!product.purchase) continue;
            // No needs are given: the store counts as open from the start, and prices play no
            // part.
            Give("the store's " + product.id, Amounts(product.purchase->itemsRewad));
            if (product.purchase->randomItemsReward)
                Give("the store's " + product.id, LootOf(*product.purchase->randomItemsReward));
        }
        // Opening needs the bag itself, so its loot counts only if something else gives the bag.
        for (const auto& [bag, loot] : tables.loot.openable) Give("opening " + bag->name, LootOf(*loot), {bag});

        // The condition is a variant of record types, and the requires tests choose at compile
        // time those that have one of these two members. A record without them compiles to
        // nothing, so one that names its item by another member adds no use.
        const auto condition = [this](const IQuestConditionData& data, const std::string& quest) {
            std::visit(
                [&](const auto& record) {
                    if constexpr (requires { record.itemDefinition; }) Use(record.itemDefinition, quest);
                    if constexpr (requires { record.resourcesItemDefinition; })
                        Use(record.resourcesItemDefinition, quest);
                },
                data);
        };
        for (const QuestLevelPoolData& pool : tables.quests.levelPools)
            for (const QuestData& quest : pool.quests) condition(quest.QuestConditionData, "the daily " + quest.Id);
        for (const ChapterData& chapter : tables.quests.chapters)
            for (const MainQuestData& quest : chapter.quests)
                for (const MainQuestStepData& step : quest.questStepDatas)
                    condition(step.questConditionData, "the story's " + step.descriptionKey);
    }

    // What the item's main action in the bag does with it, if it does something.
    void ReadMainAction(const ItemDefinition& item) {
        // The first action of the set is the main one, and a use is noted only if that action
        // would do something for this very item. An item without actions gets no use here, though
        // a recipe, a gate or a quest may still give it one.
        ItemActionSet* actions = FindItemActionSets(ItemActionsOf::Bag)->For(item);
        if (!actions || actions->empty()) return;
        ItemAction* main = actions->front().get();
        if (dynamic_cast<ConsumeItemActions*>(main)) {
            // Food that changes none of the four bars is not counted as eaten. A negative value
            // does count, since the test is for a difference from zero.
            for (const char* bar : {"Health", "Food", "Water", "Mana"})
                if (item.Get<float>(bar) != 0) Use(&item, "eaten");
        } else if (dynamic_cast<OpenItemActions*>(main)) {
            if (Tables::Instance().loot.openable.contains(&item)) Use(&item, "opened");
        } else if (dynamic_cast<PlaceItemAction*>(main)) {
            if (Models().buildingModel->builder->FindTemplate(item.Get<std::string>("BuildingPieceName")))
                Use(&item, "placed");
        } else if (dynamic_cast<LocalizedCharacterEquipUnequipItemAction*>(main)) {
            if (Models().playerGO->Get<CharacterInventoryBridge>()->TargetFor(Item(item))) Use(&item, "held");
        } else if (dynamic_cast<ArmorEquipUnequipItemAction*>(main)) {
            ItemCollection& bag = PlayerInventory().MainItemCollection();
            // The action is asked about an item in the bag, so one is put there for the question
            // and taken out again, which leaves later items the same bag to be tried in.
            bag.AddItem(Item(item), 1);
            if (main->CanInvoke(InBag(item.name), *PlayerItemUser())) Use(&item, "worn");
            bag.RemoveItem(item, 1);
        }
    }

    // From those that need nothing, on through what those make possible.
    Items Obtainable() const {
        // Passes over the sources go on until one adds nothing. If A needs B and is listed before
        // it, the first pass adds B, the second A, and the third ends the search. Two items that
        // each need the other never get in. Both sets share one order, as std::ranges::includes
        // requires. The insert stands before "|| more" so that it runs even when more is already
        // true.
        Items had;
        for (bool more = true; more;) {
            more = false;
            for (const Source& source : sources)
                if (std::ranges::includes(had, source.needs))
                    for (const ItemDefinition* item : source.gives) more = had.insert(item).second || more;
        }
        return had;
    }

    std::vector<Source> sources;
    // An item that is no key here has no use. The texts tell how it is used, but the test asks
    // only whether the key is there.
    std::map<const ItemDefinition*, std::set<std::string>> uses;
    std::set<const CraftingRecipe*> listedRecipes;
};

TEST_F(ContentCompleteTest, EveryItemCanBeHadAndUsedAndEveryRecipeMade) {
    ReadScene("the island");
    for (const auto& [scene, name] :
         {std::pair{SceneIndex::Mine, "the mine"}, std::pair{SceneIndex::TempleDepths, "the temple"},
          std::pair{SceneIndex::Hold, "the hold"}}) {
        // The scene must be loaded before it is read, since ReadScene looks through whatever
        // stands below the top node at the time. The island is already loaded when the test
        // starts.
        GoTo(scene);
        ReadScene(name);
    }
    ReadRecipes();
    ReadTheRest();
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions()) ReadMainAction(item);
    TakeErrors();

    // Things of the story that need no more: the castaway's pages are kept to be read again, and the kegs of the
    // tower's charge are set where they stand, never carried.
    const std::set<std::string_view> keepsakes{"Journal Page"};
    const std::set<std::string_view> props{"Powder Keg"};
    const Items had = Obtainable();
    Items unobtainable, useless;
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions()) {
        // Props are excused from both checks, keepsakes only from having a use: a journal page
        // must still be obtainable.
        if (props.contains(item.name)) continue;
        if (!had.contains(&item)) unobtainable.insert(&item);
        if (!uses.contains(&item) && !keepsakes.contains(item.name)) useless.insert(&item);
    }
    EXPECT_EQ(Names(unobtainable), "") << "items that nothing in play gives";
    EXPECT_EQ(Names(useless), "") << "items that are good for nothing";

    Lines unmakeable;
    for (const CraftingRecipe& recipe : RecipeRegister::Instance().Recipes()) {
        if (!listedRecipes.contains(&recipe)) {
            unmakeable.push_back(recipe.name + ": in no list of the hand or of a machine");
            continue;
        }
        // Each way of making the recipe is judged by itself, so one offered both by hand and in a
        // machine is reported for the way that lacks something, even if the other works.
        for (const Source& source : sources)
            if (source.recipe == &recipe && !std::ranges::includes(had, source.needs)) {
                Items lacking;
                // Leaves what is needed and cannot be had: needs of A, B and C against A, C and D
                // leave B.
                std::ranges::set_difference(source.needs, had, std::inserter(lacking, lacking.end()));
                unmakeable.push_back(source.via + ": nothing gives " + Names(lacking));
            }
    }
    EXPECT_EQ(unmakeable, Lines{}) << "recipes that cannot be made";
}

TEST_F(ContentCompleteTest, EveryKeyInUseHasItsTextsAndEveryCharacterOfThemAGlyph) {
    const std::filesystem::path assets = BuildFolder() / "assets";
    std::set<std::string> known;
    std::vector<std::string> texts;
    Lines untranslated;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "strings")) {
        if (entry.path().filename() == "locales.json") continue;
        // A file that does not parse becomes an empty value, which has no members, so the
        // assertion below stops the test and names the file.
        const Json file = Json::Parse(Text(entry.path())).value_or(Json{});
        const auto* tables = file.As<Json::Members>();
        ASSERT_TRUE(tables) << entry.path().filename();
        for (const JsonMember& table : *tables)
            for (const JsonMember& key : *table.value.As<Json::Members>()) {
                // The keys of every string file go into one set, so it does not matter which file
                // holds a key that is used.
                known.insert(key.key);
                StringsOf(key.value, texts);
                for (const Locale& locale : Localization::Instance().Locales())
                    if (const auto* text = key.value[locale.code].As<std::string>(); !text || text->empty())
                        untranslated.push_back(fmt::format("{} in {}", key.key, locale.englishName));
            }
    }
    EXPECT_EQ(untranslated, Lines{}) << "keys without a text in a language";

    // Named by the tables, and written in the code.
    const std::regex keyShape(R"((Key|Kye)_\w+)");
    std::map<std::string, std::string> used;
    // Reads the files directly in the folder and does not go down into strings, where the keys are
    // defined. The whole value must have the shape of a key, and try_emplace keeps the first file
    // that names it.
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        std::vector<std::string> strings;
        if (const std::optional<Json> table = Json::Parse(Text(entry.path()))) StringsOf(*table, strings);
        for (const std::string& text : strings)
            if (std::regex_match(text, keyShape)) used.try_emplace(text, entry.path().filename().string());
    }
    // The quotes are part of the pattern, so a key is found where it stands as a complete literal,
    // and group 1 is the key without them. The pattern holds a bracket followed by a quote, which
    // would end a plain raw string, hence the "re" delimiter.
    const std::regex literal(R"re("((Key|Kye)_\w+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!entry.is_regular_file()) continue;
        // Kept in a variable because the regex iterator and its matches point into the string,
        // which must outlive the loop.
        const std::string code = CodeOf(entry.path());
        for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
             ++match)
            used.try_emplace((*match)[1], entry.path().filename().string());
    }
    Lines missing;
    for (const auto& [key, where] : used)
        if (!known.contains(key)) missing.push_back(fmt::format("{} in {}", key, where));
    EXPECT_EQ(missing, Lines{}) << "keys that no string table has";

    Fonts& fonts = Ui::Instance().GetFonts();
    // A set, so a character that occurs several times in one text is reported once. Control
    // characters such as line breaks lie below the space and are skipped; the others need a glyph
    // in both the medium and the bold weight.
    std::set<std::string> unshown;
    for (const std::string& text : texts)
        for (const char32_t character : Decode(text))
            if (character >= U' ' &&
                (!fonts.Has(character, FontWeight::Medium) || !fonts.Has(character, FontWeight::Bold)))
                unshown.insert(fmt::format("U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), text));
    EXPECT_EQ(Lines(unshown.begin(), unshown.end()), Lines{}) << "characters that no font draws";
}

} // namespace
} // namespace Tolvan
