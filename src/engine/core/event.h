// A list of listeners to call. A raise runs those held when it began, in order, and skips any whose owner is gone.
// It allocates nothing, and a listener may do anything to the event meanwhile, even destroy it.
#pragma once

#include "engine/core/listener.h"

#include <functional>
#include <type_traits>

namespace Tolvan {

// The half of Event that does not depend on the arguments.
class EventBase {
public:
    // Removes the latest registration of that method by that owner, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        RemoveLatest(*owner, typeid(Method), &method);
    }

    // Leaves the wired listeners, which belong to the template.
    void RemoveAll();

protected:
    struct List {
        std::vector<std::shared_ptr<Listener>> listeners;
        int raisesUnderWay = 0;

        void DropEnded();
    };

    // One raise. It holds the list, so that the list outlives the event if it must.
    class Raising {
    public:
        explicit Raising(std::shared_ptr<List> raised);
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising();

        Listener* Next();

    private:
        std::shared_ptr<List> list;
        Listener::RaiseNumber number = Listener::BeginRaise();
        std::size_t next = 0;
        std::size_t count;
    };

    EventBase() = default;
    EventBase(const EventBase& original);
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase() = default;

    Subscription Append(std::shared_ptr<Listener> listener);

    std::shared_ptr<List> list;

private:
    void RemoveLatest(const Object& owner, const std::type_info& methodType, const void* method);
};

template <class... Args>
class Event : public EventBase {
public:
    // The action is a method of the owner or any callable. It takes the event's arguments, or none.
    template <class Owner, class Action>
    Subscription Add(Owner* owner, Action action) {
        constexpr bool isMethod = std::is_member_function_pointer_v<Action>;
        return Append(std::make_shared<Bound<Owner, Action, isMethod>>(*owner, std::move(action), false));
    }

    // For templates: a raise calls target.method(values...). Unlike an added listener, a wired one is cloned with the
    // event's node, and then calls the target's clone if the target was cloned too.
    template <class Target, class Method, class... Values>
    void Wire(Target& target, Method method, Values... values) {
        auto call = [method, values...](Target& current) { std::invoke(method, current, values...); };
        Append(std::make_shared<Bound<Target, decltype(call), true>>(target, std::move(call), true));
    }

    void Raise(Args... args) const {
        if (!list) return;
        Raising raising(list);
        while (Listener* listener = raising.Next()) static_cast<Callable*>(listener)->Call(args...);
    }

private:
    struct Callable : Listener {
        using Listener::Listener;
        virtual void Call(const Args&... args) = 0;
    };

    template <class Owner, class Action, bool takesOwner>
    struct Bound final : Callable {
        Bound(Owner& listening, Action boundAction, bool isWired)
            : Callable(listening, isWired), action(std::move(boundAction)) {}

        void Call(const Args&... args) override {
            const auto callWith = [&](auto&... self) {
                if constexpr (std::is_invocable_v<Action&, decltype(self)..., const Args&...>)
                    std::invoke(action, self..., args...);
                else
                    std::invoke(action, self...);
            };
            if constexpr (takesOwner)
                callWith(static_cast<Owner&>(*Object::Find(this->owner.Id())));
            else
                callWith();
        }

        bool Calls(const std::type_info& methodType, const void* method) const override {
            if constexpr (std::is_member_function_pointer_v<Action>)
                return methodType == typeid(Action) && *static_cast<const Action*>(method) == action;
            else
                return false;
        }

        std::shared_ptr<Listener> Copy() const override { return std::make_shared<Bound>(*this); }

        Action action;
    };
};

} // namespace Tolvan
