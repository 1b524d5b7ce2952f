// An event whose listeners register under a key, and hear only what is raised for that key.
#pragma once

#include "engine/core/event.h"

#include <unordered_map>

namespace Tolvan {

// The side that listeners are given. Without a key type, the key is any object.
template <class Key = const Object*, class... Args>
class IUniqueEvent {
public:
    template <class Owner, class Action>
    Subscription AddListener(const Key& key, Owner* owner, Action action) {
        return listenets[key].Add(owner, std::move(action));
    }

    template <class Method>
    void RemoveListener(const Key& key, const Object* owner, Method method) {
        if (const auto entry = listenets.find(key); entry != listenets.end()) entry->second.Remove(owner, method);
    }

protected:
    std::unordered_map<Key, Event<Args...>> listenets;
};

// The side that the owner keeps.
template <class Key = const Object*, class... Args>
class UniqueAction : public IUniqueEvent<Key, Args...> {
public:
    void Invoke(const Key& key, Args... args) const {
        if (const auto entry = this->listenets.find(key); entry != this->listenets.end()) entry->second.Raise(args...);
    }

    void RemoveAllListeners() { this->listenets.clear(); }
    void RemoveAllListeners(const Key& key) { this->listenets.erase(key); }
};

} // namespace Tolvan
