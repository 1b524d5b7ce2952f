// What a placed machine keeps: its two inventories, each saved under the machine's own key once it has one and let
// fall when the machine is destroyed. Inventories are not copied with their nodes, so each copy makes its own.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace Tolvan {

class PlacedCraftMachine final : public Component, public Cloneable {
public:
    // The bases of the savers' keys, to which the object's number is appended.
    std::string ingredientsSaverKey;
    std::string resultSaverKey;
    // How many finished things wait before the machine stops for want of room.
    int resultCapacity = 20;

private:
    void Created() override;
};

} // namespace Tolvan
