/*
 * Ends listeners by limiting which raises they still hear. Clear passes over those that no longer
 * exist.
 */
#include "engine/core/listener.h"

#include <algorithm>

namespace Tolvan {

void Listener::Remove() {
    // The minimum keeps a second removal from extending the first.
    lastRaiseHeard = std::min(lastRaiseHeard, latestRaise);
}

void Subscriptions::Clear() {
    for (const Subscription& subscription : subscriptions)
        if (const auto listener = subscription.lock()) listener->Remove();
    subscriptions.clear();
}

} // namespace Tolvan
