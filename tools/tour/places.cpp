#include "tour/tour.h"

namespace Tolvan {

void TourPlaces(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    tour.Shoot(stage, "place-start");
}

} // namespace Tolvan
