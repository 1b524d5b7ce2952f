// An item action whose button text comes from a string table, and follows the selected language.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/object.h"
#include "kits/inventory/item_actions.h"

namespace Tolvan {

class LocalizedItemAction : public ItemAction, public Object {
public:
    std::string m_localizationTableName = "UI Table";
    std::string m_localizationKey;

    void Initialize(bool force) override;
    void SetLocalizedName();

protected:
    LocalizedItemAction(std::string displayName, std::string key)
        : ItemAction(std::move(displayName)), m_localizationKey(std::move(key)) {}

    // Renames it at once when the key changes, as equip and unequip share one button.
    void SetKey(const std::string& key);

private:
    Subscriptions localeSubscription;
};

} // namespace Tolvan
