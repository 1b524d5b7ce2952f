// The part of a held item that acts when its swing strikes: it hears the strike only while the item is in the hand,
// and reads what the item can do once, when its look is made.
#pragma once

#include "engine/core/listener.h"
#include "game/world/targets/target.h"
#include "kits/inventory/inventory.h"

#include <optional>

namespace Tolvan {

class FPItemBase : public Component {
public:
    // The item that the look was made for; none for a look of no item.
    std::optional<Item> item;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    virtual void OnItemUsed() = 0;

    // The item's own value of the attribute, else the field is left as it is.
    void Read(std::string_view attribute, float& field) const;
    // The wear of a use that counts.
    void ReportUse() const;

    Ref<TargetPlayer> playerTarget;
    const ItemDefinition* itemDefinition = nullptr;

private:
    Ref<Node> player;
    Subscriptions subscriptions;
};

} // namespace Tolvan
