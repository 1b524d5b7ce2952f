#include "game/framework/views/views_mapper.h"

namespace Tolvan {

// The one place in the framework that names the game's screens: a ViewRow for each, in the order of ViewConfigID.
const ViewsTable& ViewsMapper::Datas() {
    static const ViewsTable rows{};
    return rows;
}

} // namespace Tolvan
