// What a placed chest keeps: an inventory of its own, saved under the chest's own key once it has one, and let fall
// when the chest is destroyed. Inventories are not copied with their nodes, so each copy makes its own.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace Tolvan {

class PlacedContainer final : public Component, public Cloneable {
public:
    // The base of the saver's key, to which the object's number is appended.
    std::string saverKey;

private:
    void Created() override;
};

} // namespace Tolvan
