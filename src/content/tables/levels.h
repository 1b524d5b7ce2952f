// levels.json: the step up to each level after the first.
#pragma once

#include "engine/core/authored_file.h"
#include "game/player/leveling/leveling_model.h"

namespace Tolvan {

// The levels follow each other from 2 without a gap, and each asks for some experience.
LevelInfoDictionary ReadLevels(const AuthoredFile& file);

} // namespace Tolvan
