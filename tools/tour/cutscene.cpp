#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// In seconds from the launch, when nobody taps: with the prompt showing, and in the storm with the lightning too.
constexpr std::array<std::pair<std::string_view, double>, 5> moments{
    {{"title", 1}, {"voyage", 7}, {"storm", 15.2}, {"reef", 23.7}, {"shore", 32}}};

void ShootStorm(const Tour& tour, std::string_view name, glm::ivec2 screenSize, std::string_view locale = "en") {
    Stage stage(screenSize, Stage::Launch::First);
    Stage::Run(moments[2].second);
    Localization::Instance().SelectLocale(locale);
    Stage::Run(0);
    tour.Shoot(stage, name);
}

void ShootFirstRun(const Tour& tour) {
    Stage stage(Screen::startingSize, Stage::Launch::First);
    for (const auto& [name, time] : moments) {
        Stage::Run(time - Time::Now());
        tour.Shoot(stage, fmt::format("cutscene-{}", name));
    }
}

} // namespace

void TourCutscene(const Tour& tour) {
    ShootFirstRun(tour);
    ShootStorm(tour, "cutscene-storm-4x3", {1024, 768});
    ShootStorm(tour, "cutscene-storm-21x9", {1680, 720});
    ShootStorm(tour, "cutscene-storm-chinese", Screen::startingSize, "zh-Hans");

    Stage stage;
    Stage::Run(1);
    tour.Shoot(stage, "cutscene-later-run");
}

} // namespace Tolvan
