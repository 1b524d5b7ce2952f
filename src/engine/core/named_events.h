// Events that hang on a node under a name, for senders and listeners that share a node and nothing else.
#pragma once

#include "engine/core/event.h"

#include <any>
#include <map>
#include <string_view>

namespace Tolvan {

// Declared once, as a constant, by whoever raises the event: `constexpr EventName<int> landed{"Landed"};`
template <class... Args>
struct EventName {
    std::string_view text;
};

class NamedEvents {
public:
    template <class... Args>
    Event<Args...>& operator[](EventName<Args...> name) {
        std::any& entry = events[name.text];
        if (!entry.has_value()) entry.emplace<Event<Args...>>();
        auto* event = std::any_cast<Event<Args...>>(&entry);
        Require(event != nullptr, "two events with different arguments share a name");
        return *event;
    }

private:
    std::map<std::string_view, std::any> events;
};

} // namespace Tolvan
