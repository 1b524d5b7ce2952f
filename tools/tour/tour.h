// Takes a picture of every screen and place of the game. Each topic is a function that sets a stage and shoots it.
#pragma once

#include "stage/stage.h"

#include <string_view>

namespace Tolvan {

class Tour {
public:
    explicit Tour(std::filesystem::path outputFolder) : folder(std::move(outputFolder)) {}

    // Writes NAME.png.
    void Shoot(Stage& stage, std::string_view name) const;

private:
    std::filesystem::path folder;
};

void TourAdverts(const Tour& tour);
void TourCraft(const Tour& tour);
void TourBag(const Tour& tour);
void TourCutscene(const Tour& tour);
void TourItems(const Tour& tour);
void TourLoot(const Tour& tour);
void TourMenus(const Tour& tour);
void TourPlaces(const Tour& tour);
void TourProgress(const Tour& tour);
void TourScreens(const Tour& tour);
void TourStore(const Tour& tour);
void TourTalents(const Tour& tour);

} // namespace Tolvan
