// The template of every view.
#pragma once

#include "game/framework/views/views_system.h"

namespace Tolvan {

ViewsProvider ViewTemplates();

} // namespace Tolvan
