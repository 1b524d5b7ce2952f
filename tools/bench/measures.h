// The runs of the game that the benchmark times. Times are in milliseconds.
#pragma once

#include "stage/stage.h"

#include <vector>

namespace Tolvan {

class Samples {
public:
    void Add(double value) { values.push_back(value); }

    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    double Percentile(double percent) const;

private:
    std::vector<double> values;
};

struct RouteFigures {
    Samples wholeFrame;
    Samples withoutDrawing;
    Samples allocations;
    Samples triangles;
    Samples save;
};

// A new game, and a walk by touch through the seven places.
RouteFigures MeasureRoute(Stage::Preset preset);

// Of the real program on later runs, from its start until the player is on the island.
Samples MeasureLaunch();

// In MiB, of this program and of those that it has run.
double PeakMemory();

} // namespace Tolvan
