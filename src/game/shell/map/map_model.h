// The explored-area map: the open world in a square grid of cells, of which those that the player has come near are
// uncovered. The explored cells only grow, and are saved.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

#include <vector>

namespace Tolvan {

struct MapData {
    // One a cell, X + count × Y, with X along the world's x axis and Y along its z axis.
    std::vector<bool> openCellsData;

    void Fields(auto& field) { field("openCellsData", openCellsData); }
};

class MapModel : public RecordSaver<MapData> {
public:
    float cellSideLength = 50;
    int mapOneSideCellsCount = 20;
    float checkOpenCellsInterval = 3;

    const std::vector<bool>& OpenCellsData() const { return data.openCellsData; }
    float CellSideLength() const { return cellSideLength; }
    int MapOneSideCellsCount() const { return mapOneSideCellsCount; }
    float CheckOpenCellsInterval() const { return checkOpenCellsInterval; }

    // Uncovers the player's cell and its eight neighbours that lie on the map.
    void CheckNewOpenCells(float x, float z);

    Event<> OnChanged;

private:
    void Created() override;
    void ApplyRecord() override;

    bool isCellsDataChanged = false;
};

} // namespace Tolvan
