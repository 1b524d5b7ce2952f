// A component that thinks for its node: it ticks a tree of tasks each frame or at a set rate, holds the variables
// that the tasks share, and carries the events that are sent to the tree and raised by it.
//
//     tree.SetRoot(Selector({
//         Sequence(Abort::LowerPriority, {Received(hurt), Action([&] { Flee(); })}),
//         Sequence({Check([&] { return Hungry(); }), With<Graze>()}),
//     }));
#pragma once

#include "engine/core/component.h"
#include "engine/core/named_events.h"
#include "kits/behaviour/shared_variables.h"
#include "kits/behaviour/task.h"

#include <type_traits>

namespace Tolvan {

class BehaviourTree final : public Component {
public:
    SharedVariables variables;

    // Zero ticks it every frame.
    float tickSeconds = 0;

    // Once. The tree starts when the component is first enabled with it, and each task's first hook runs then.
    void SetRoot(Branch branch);

    // The root's latest answer. A tree that has ended begins again on its next tick.
    TaskStatus Status() const;

    template <class... Args>
    Event<Args...>& TreeEvent(EventName<Args...> name) {
        return events[name];
    }

    template <class... Args>
    void Send(EventName<Args...> name, const std::type_identity_t<Args>&... args) {
        events[name].Raise(args...);
    }

    // Enabling it again starts it again from the root. This counts those starts, so that what a task heard before
    // the tree was switched off can be told from what it hears now.
    std::uint32_t Life() const { return life; }

private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    std::unique_ptr<Task> root;
    NamedEvents events;
    float untilTick = 0;
    bool staggered = false;
    std::uint32_t life = 0;
    bool started = false;
};

} // namespace Tolvan
