// Takes a picture of every screen and place of the game. Each topic is a function that sets a stage and shoots it.
#pragma once

#include "stage/stage.h"

#include <array>
#include <functional>
#include <string_view>

namespace Tolvan {

struct ScreenShape {
    std::string_view name;
    glm::ivec2 size;
};

// The screens that every window must suit, from 4:3 to 21:9.
inline constexpr std::array screenShapes{ScreenShape{"16x9", Screen::startingSize}, ScreenShape{"4x3", {960, 720}},
                                         ScreenShape{"21x9", {1680, 720}}};

class Tour {
public:
    explicit Tour(std::filesystem::path outputFolder) : folder(std::move(outputFolder)) {}

    // Writes NAME.png.
    void Shoot(Stage& stage, std::string_view name) const;

    // On a stage of each shape, once in every language; the suffix, "LANGUAGE-SHAPE", ends the pictures' names.
    static void InEveryShapeAndLanguage(const std::function<void(Stage&, const std::string& suffix)>& shoot);

private:
    std::filesystem::path folder;
};

void TourAdverts(const Tour& tour);
void TourCraft(const Tour& tour);
void TourCreatures(const Tour& tour);
void TourBag(const Tour& tour);
void TourBuilding(const Tour& tour);
void TourCursors(const Tour& tour);
void TourCutscene(const Tour& tour);
void TourDungeons(const Tour& tour);
void TourFinds(const Tour& tour);
void TourGathering(const Tour& tour);
void TourHeld(const Tour& tour);
void TourHut(const Tour& tour);
void TourItems(const Tour& tour);
void TourLessons(const Tour& tour);
void TourLoot(const Tour& tour);
void TourMap(const Tour& tour);
void TourMachines(const Tour& tour);
void TourMenus(const Tour& tour);
void TourPlaces(const Tour& tour);
void TourProgress(const Tour& tour);
void TourQuests(const Tour& tour);
void TourScreens(const Tour& tour);
void TourShooting(const Tour& tour);
void TourSleep(const Tour& tour);
void TourStore(const Tour& tour);
void TourStory(const Tour& tour);
void TourTalents(const Tour& tour);
void TourTutorial(const Tour& tour);

} // namespace Tolvan
