// Where outlines are asked for and taken back; the outline controller draws them.
#pragma once

#include "game/player/aim/outline_target.h"

namespace Tolvan {

class OutlineModel : public Component {
public:
    void AddOutline(IOutlineTarget& target) { OnAddOutline.Raise(target); }
    void RemoveOutline(IOutlineTarget& target) { OnRemoveOutline.Raise(target); }

    Event<IOutlineTarget&> OnAddOutline;
    Event<IOutlineTarget&> OnRemoveOutline;
};

} // namespace Tolvan
