// The saved coin balance, which is never below 0 and stops at the largest 32-bit number.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct CoinsData {
    int coins = 0;
    void Fields(auto& field) { field("coins", coins); }
};

class CoinsModel final : public RecordSaver<CoinsData> {
public:
    int Coins() const { return data.coins; }
    // The same balance raises nothing.
    void SetCoins(int value);
    // Without overflowing either way.
    void AddCoins(int amount);

    Event<> OnChanged;

private:
    void ApplyRecord() override { OnChanged.Raise(); }
};

} // namespace Tolvan
