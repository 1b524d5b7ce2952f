#include "engine/core/event.h"

#include <algorithm>

namespace Tolvan {

EventBase::EventBase(const EventBase& original) {
    if (!original.list) return;
    // Not through Append: it would drop listeners whose owners are clones that are yet to be made.
    list = std::make_shared<List>();
    for (const auto& listener : original.list->listeners)
        if (listener->IsWired()) list->listeners.push_back(listener->Copy());
}

Subscription EventBase::Append(std::shared_ptr<Listener> listener) {
    if (!list) list = std::make_shared<List>();
    // An event that is seldom raised must not pile up the listeners that came and went.
    if (list->listeners.size() == list->listeners.capacity()) list->DropEnded();
    return list->listeners.emplace_back(std::move(listener));
}

void EventBase::RemoveAll() {
    if (!list) return;
    for (const auto& listener : list->listeners)
        if (!listener->IsWired()) listener->Remove();
}

void EventBase::RemoveLatest(const Object& owner, const std::type_info& methodType, const void* method) {
    if (!list) return;
    const auto latest = std::find_if(list->listeners.rbegin(), list->listeners.rend(), [&](const auto& listener) {
        return listener->owner.Id() == owner.Id() && listener->IsListening() && listener->Calls(methodType, method);
    });
    if (latest != list->listeners.rend()) (*latest)->Remove();
}

void EventBase::List::DropEnded() {
    if (raisesUnderWay == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
}

EventBase::Raising::Raising(std::shared_ptr<List> raised) : list(std::move(raised)), count(list->listeners.size()) {
    ++list->raisesUnderWay;
}

EventBase::Raising::~Raising() {
    --list->raisesUnderWay;
    list->DropEnded();
}

Listener* EventBase::Raising::Next() {
    while (next < count)
        if (Listener& listener = *list->listeners[next++]; listener.Hears(number)) return &listener;
    return nullptr;
}

} // namespace Tolvan
