// A piece of state or behaviour on a node, driven through its hooks.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <array>
#include <memory>
#include <vector>

namespace Tolvan {

class Node;

// Derive from this as well to let a component be cloned with its node. The clone is made by the copy constructor:
// its Refs point into the clone, its events keep only what was wired, and its hooks start again from Created.
struct Cloneable {};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& original) : Object(original), copy(original.copy), enabled(original.enabled) {}

    // Not yet there in the constructor.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Between its Enabled and Disabled hooks: enabled itself, and on a node that is active in the tree.
    bool IsLive() const { return live; }

    // Disables it and empties its Refs at once. It is freed at the end of the frame.
    void Destroy();

    // Runs the routine up to its first wait. It ends when the node is deactivated or the component destroyed, but not
    // when the component is only disabled. On an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutineFor(*this, std::move(routine)); }

    // For a client that is no component and borrows this one: the routine is never resumed once the client is gone.
    RoutineHandle StartRoutineFor(const Object& client, Routine routine);

    void StopAllRoutines();

private:
    friend class Node;
    friend class SceneTree;

    enum Recurring : std::uint8_t { EveryPhysicsStep, EveryFrame, EveryFrameEnd, RecurringCount };

    // Once, when its node first becomes active, whether or not it is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    // Once, at the start of the first frame in which it is live.
    virtual void Started() {}
    // A component that does not override one of these three is never called for it again.
    virtual void PhysicsStep() { DoWithout(EveryPhysicsStep); }
    virtual void Frame() { DoWithout(EveryFrame); }
    virtual void FrameEnd() { DoWithout(EveryFrameEnd); }
    // Its node's place in the world, which had been read, has changed. Only take note: the tree is being walked.
    virtual void Moved() {}
    virtual void Disabled() {}
    // At the end of the frame in which it was destroyed, if it was ever created.
    virtual void Destroyed() {}

    void DoWithout(Recurring hook);

    // Each runs the hook that the present state calls for, if any. Hooks change that state under one another, so
    // nothing is decided ahead.
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void AnnounceDestroyed();

    void NodeDeactivated();
    void Retire();

    static constexpr std::int32_t unlisted = -1;
    static constexpr std::int32_t notOverridden = -2;

    Node* node = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    std::vector<RoutineHandle> routines;
    std::array<std::int32_t, RecurringCount> placeInList{unlisted, unlisted, unlisted};
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool disableOwed = false;
    bool started = false;
    bool doomed = false;
};

} // namespace Tolvan
