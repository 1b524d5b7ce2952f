/*
 * Reads the authored JSON files under the assets folder into the members of one Tables object,
 * passing the finished loot tables on to the readers that refer to them.
 */
#include "content/tables/tables.h"

#include "content/tables/levels.h"
#include "engine/core/authored_file.h"

namespace Tolvan {
namespace {

Links ReadLinks(const AuthoredFile& file) {
    const auto address = [&](std::string_view name) {
        const auto& text = file.Expect<std::string>(file.Root()[name], name);
        if (!text.starts_with("https://")) file.Refuse(name, "is no https address");
        return text;
    };
    return {address("privacyPolicy"), address("chatGroup"), address("storeListing")};
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. The loot
// member must stay declared above store and creatures, whose readers take it.
Tables::Tables(const std::filesystem::path& assetsFolder)
    : links(ReadLinks(AuthoredFile(assetsFolder / "links.json"))),
      levels(ReadLevels(AuthoredFile(assetsFolder / "levels.json"))),
      loot(ReadLootTables(AuthoredFile(assetsFolder / "loot.json"))),
      store(ReadStoreTables(AuthoredFile(assetsFolder / "store.json"), assetsFolder / "icons", loot)),
      talents(ReadTalents(AuthoredFile(assetsFolder / "talents.json"), assetsFolder / "icons")),
      craft(ReadHandCraft(AuthoredFile(assetsFolder / "recipes.json"), RecipeRegister::Instance())),
      machines(ReadMachineRecipes(AuthoredFile(assetsFolder / "recipes.json"), RecipeRegister::Instance())),
      creatures(ReadCreatures(AuthoredFile(assetsFolder / "creatures.json"), loot)),
      quests(ReadQuestTables(AuthoredFile(assetsFolder / "quests.json"), assetsFolder / "icons")) {}

} // namespace Tolvan
