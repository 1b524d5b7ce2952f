// What an Event keeps for each of its listeners, and the handles that end a listener later.
#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Tolvan {

class Listener {
public:
    // Raises are numbered. A removed listener remembers the last raise begun before its removal, and still hears
    // that one and the ones around it.
    using RaiseNumber = std::uint64_t;

    Listener(const Object& listeningOwner, bool isWired) : owner(listeningOwner), wired(isWired) {}
    Listener(const Listener&) = default;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

    static RaiseNumber BeginRaise() { return ++latestRaise; }

    bool Hears(RaiseNumber raise) const { return raise <= lastRaiseHeard && owner; }
    bool IsListening() const { return Hears(never); }
    bool IsWired() const { return wired; }
    void Remove();

    virtual bool Calls(const std::type_info& methodType, const void* method) const = 0;
    virtual std::shared_ptr<Listener> Copy() const = 0;

    Ref<const Object> owner;

private:
    static constexpr RaiseNumber never = std::numeric_limits<RaiseNumber>::max();
    static inline RaiseNumber latestRaise = 0;

    RaiseNumber lastRaiseHeard = never;
    bool wired;
};

using Subscription = std::weak_ptr<Listener>;

// Listeners that end together: on Clear(), or when this goes. The events may have gone first. A copy starts empty.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class Source, class Owner, class Action>
    void Add(Source& event, Owner* owner, Action action) {
        Add(event.Add(owner, std::move(action)));
    }

    void Add(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    void Clear();

private:
    std::vector<Subscription> subscriptions;
};

} // namespace Tolvan
