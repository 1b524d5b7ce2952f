/*
 * Sets the label's text when enabled and again whenever the selected locale changes.
 */
#include "kits/localization/localized_label.h"

#include "engine/ui/label.h"
#include "kits/localization/localization.h"

namespace Tolvan {

void LocalizedLabel::Enabled() {
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &LocalizedLabel::Refresh);
    // The locale may have changed while the label was not subscribed.
    Refresh();
}

void LocalizedLabel::Refresh() const {
    GetNode().Get<Label>()->SetText(Localization::Instance().Text(table, key));
}

} // namespace Tolvan
