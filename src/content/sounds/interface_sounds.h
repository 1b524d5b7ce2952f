// The clips of the interface: soft, short, and all in the key of C so that they sit well over one another.
#pragma once

#include "game/framework/general_sounds.h"

namespace Tolvan {

GeneralSoundsModel::Sounds InterfaceSounds();

} // namespace Tolvan
