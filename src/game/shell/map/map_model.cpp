#include "game/shell/map/map_model.h"

namespace Tolvan {

void MapModel::Created() {
    data.openCellsData.assign(static_cast<std::size_t>(mapOneSideCellsCount) * mapOneSideCellsCount, false);
}

// A record of another length, from a damaged file, would leave the map's window unable to show it for good: what it
// explored is kept, and the rest of the grid is still to explore.
void MapModel::ApplyRecord() {
    data.openCellsData.resize(static_cast<std::size_t>(mapOneSideCellsCount) * mapOneSideCellsCount, false);
    OnChanged.Raise();
}

void MapModel::CheckNewOpenCells(float x, float z) {
    isCellsDataChanged = false;
    // Toward zero, so that a player just west of the origin is still in cell 0.
    const int cellX = static_cast<int>(x / cellSideLength);
    const int cellY = static_cast<int>(z / cellSideLength);
    std::vector<bool>& cells = data.openCellsData;
    for (int offsetX = -1; offsetX <= 1; ++offsetX) {
        for (int offsetY = -1; offsetY <= 1; ++offsetY) {
            const int column = cellX + offsetX;
            const int row = cellY + offsetY;
            if (column < 0 || row < 0 || column >= mapOneSideCellsCount || row >= mapOneSideCellsCount) continue;
            const std::size_t index =
                static_cast<std::size_t>(column) + static_cast<std::size_t>(mapOneSideCellsCount) * row;
            if (index >= cells.size() || cells[index]) continue;
            cells[index] = true;
            isCellsDataChanged = true;
        }
    }
    if (isCellsDataChanged) OnChanged.Raise();
}

} // namespace Tolvan
