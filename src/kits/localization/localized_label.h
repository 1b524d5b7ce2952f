// Keeps the label on its node at one entry of the string tables, in whichever language is chosen.
#pragma once

#include "engine/core/listener.h"
#include "engine/ui/element.h"

namespace Tolvan {

class LocalizedLabel final : public ElementPart {
public:
    LocalizedLabel(std::string tableName, std::string entryKey)
        : table(std::move(tableName)), key(std::move(entryKey)) {}

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Refresh() const;

    std::string table;
    std::string key;
    Subscriptions subscriptions;
};

} // namespace Tolvan
