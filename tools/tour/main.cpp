/*
 * Runs the tours from the command line: all of them, or the one topic that is named, writing their
 * pictures into the given folder. The table of topics joins each name to its function, and each
 * function gets a Tour that knows the folder. The functions come back to Shoot to save a picture
 * and, where text matters, to InEveryShapeAndLanguage for their stages. A failure thrown as a
 * runtime_error ends the run with a failing exit code.
 */
#include "engine/core/log.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <algorithm>
#include <cstdlib>

namespace Tolvan {
namespace {

struct Topic {
    std::string_view name;
    void (*shoot)(const Tour&);
};

// The names are what the command line accepts, and a run of everything follows this order.
constexpr std::array topics{
    Topic{"adverts", TourAdverts},     Topic{"bag", TourBag},
    Topic{"building", TourBuilding},   Topic{"craft", TourCraft},
    Topic{"creatures", TourCreatures}, Topic{"cursors", TourCursors},
    Topic{"cutscene", TourCutscene},   Topic{"dungeons", TourDungeons},
    Topic{"finds", TourFinds},         Topic{"gathering", TourGathering},
    Topic{"held", TourHeld},           Topic{"hut", TourHut},
    Topic{"items", TourItems},         Topic{"lessons", TourLessons},
    Topic{"loot", TourLoot},           Topic{"map", TourMap},
    Topic{"machines", TourMachines},   Topic{"menus", TourMenus},
    Topic{"places", TourPlaces},       Topic{"progress", TourProgress},
    Topic{"quests", TourQuests},       Topic{"screens", TourScreens},
    Topic{"shooting", TourShooting},   Topic{"sleep", TourSleep},
    Topic{"store", TourStore},         Topic{"story", TourStory},
    Topic{"talents", TourTalents},     Topic{"tutorial", TourTutorial},
};

} // namespace

void Tour::Shoot(Stage& stage, std::string_view name) const {
    const std::filesystem::path file = folder / fmt::format("{}.png", name);
    // Throwing here stops the run at the first picture that can't be written, and the later topics
    // are not shot.
    if (!stage.Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{} ({} triangles)\n", file.string(), stage.TriangleCount());
}

// Makes one stage for each shape and keeps it for all languages, so whatever a callback leaves in
// the scene is there for the next one. Control is awaited once per stage. The suffix joins the
// locale's code and the shape's name, which keeps the files apart.
void Tour::InEveryShapeAndLanguage(const std::function<void(Stage&, const std::string& suffix)>& shoot) {
    for (const ScreenShape& shape : screenShapes) {
        Stage stage(shape.size);
        Stage::RunUntilControl();
        for (const Locale& locale : Localization::Instance().Locales()) {
            Localization::Instance().SelectLocale(locale.code);
            shoot(stage, fmt::format("{}-{}", locale.code, shape.name));
        }
    }
}

} // namespace Tolvan

int main(int count, char** arguments) {
    using namespace Tolvan;
    try {
        // Without a topic this stays empty and means all of them. The check below lets an empty
        // name pass only when no topic was given: no arguments, too many or an empty topic match
        // nothing in the table and lead to the usage message.
        const std::string_view wanted = count == 3 ? arguments[2] : "";
        if (count != 2 && std::ranges::count(topics, wanted, &Topic::name) == 0)
            throw std::runtime_error("usage: tour FOLDER [TOPIC]");
        // Parent folders are made too, and one that exists is fine. A failure here throws a
        // filesystem_error, which is a runtime_error and so is caught below.
        std::filesystem::create_directories(arguments[1]);
        for (const Topic& topic : topics)
            if (wanted.empty() || wanted == topic.name) topic.shoot(Tour(arguments[1]));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
