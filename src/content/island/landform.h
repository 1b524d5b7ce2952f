// Raises the ground from the geography. The steps are taken in this order, and each is short enough for one frame.
#pragma once

#include "content/island/geography.h"
#include "engine/core/height_field.h"

namespace Tolvan {

inline constexpr float groundCellSize = 2;

// How far inland each place is. It is below 0 at sea.
Chart ChartShore(const Geography& geography);

// How far each place is from a trail or a yard, up to about 12 m.
Chart ChartTreads(const Geography& geography);

void RaiseLand(HeightField& ground, const Geography& geography, const Chart& shore);
void RaiseHills(HeightField& ground, const Geography& geography);
void LayLevels(HeightField& ground, const Geography& geography);
void RoughenCliffs(HeightField& ground, const Chart& treads);
void BankPools(HeightField& ground);
void GradeTrails(HeightField& ground);
void DigPools(HeightField& ground, const Chart& treads);

} // namespace Tolvan
