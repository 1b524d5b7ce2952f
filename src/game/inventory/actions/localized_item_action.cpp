/*
 * Sets the action's name from the string table when it is initialized, when the language changes
 * and when the key changes.
 */
#include "game/inventory/actions/localized_item_action.h"

#include "kits/localization/localization.h"

namespace Tolvan {

void LocalizedItemAction::Initialize(bool force) {
    if (IsInitialized() && !force) return;
    ItemAction::Initialize(force);
    SetLocalizedName();
    // Cleared first, so that a forced second Initialize does not leave two subscriptions.
    localeSubscription.Clear();
    localeSubscription.Add(Localization::Instance().OnSelectedLocaleChanged, this,
                           &LocalizedItemAction::SetLocalizedName);
}

void LocalizedItemAction::SetLocalizedName() {
    SetName(Localization::Instance().Text(m_localizationTableName, m_localizationKey));
}

void LocalizedItemAction::SetKey(const std::string& key) {
    if (m_localizationKey == key) return;
    m_localizationKey = key;
    SetLocalizedName();
}

} // namespace Tolvan
