/*
 * Picks a coin amount by weight.
 */
#include "game/store/purchase.h"

#include "engine/core/random.h"

namespace Tolvan {

int RandomCoinsSettings::GetRandomCoins() const {
    float total = chanceWeight;
    for (const Entry& entry : entries) total += entry.chanceWeight;
    const float draw = Random().Between(0, total);
    float runningSum = 0;
    for (const Entry& entry : entries) {
        // With weight 1 for no coins and entries weighing 2 and 1, a draw of 2.5 gives the second
        // entry, 3.5 nothing.
        runningSum += entry.chanceWeight;
        if (runningSum >= draw) return entry.coins;
    }
    return 0;
}

} // namespace Tolvan
