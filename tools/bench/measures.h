// The runs of the game that the benchmark times. Times are in milliseconds.
#pragma once

#include "stage/stage.h"

#include <vector>

namespace Tolvan {

class Samples {
public:
    void Add(double value) { values.push_back(value); }

    void Add(const Samples& others) { values.insert(values.end(), others.values.begin(), others.values.end()); }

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
    // Of the base by the meadows, and of the fight beside it.
    std::size_t basePieces = 0;
    Samples fightWithoutDrawing;
};

struct GrowthFigures {
    std::size_t fewerPieces = 0;
    std::size_t morePieces = 0;
    Samples withFewer;
    Samples withMore;
};

struct DungeonFigures {
    Samples entering;
    Samples leaving;
};

// A new game, and a walk by touch through the seven places.
RouteFigures MeasureRoute(Stage::Preset preset);

// The frame without drawing beside a base of about 500 pieces, and then of about 5,000.
GrowthFigures MeasureGrowth();

// Of the real program on later runs, from its start until the player is on the island.
Samples MeasureLaunch();

// From the start of each move into a dungeon and back out of it until the player has control again.
DungeonFigures MeasureDungeonMoves();

// In MiB, of this program and of those that it has run.
double PeakMemory();

} // namespace Tolvan
