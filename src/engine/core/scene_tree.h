// Owns every node, calls the recurring hooks of the components that have them, and frees what was destroyed.
#pragma once

#include "engine/core/node.h"
#include "engine/core/service.h"

namespace Tolvan {

class SceneTree : public Service<SceneTree> {
public:
    SceneTree();
    ~SceneTree();

    // The parent of every scene's root.
    Node& Top() const { return *top; }

    // The parent of the nodes that no scene load takes away.
    Node& Lasting() const { return *lasting; }

    // Runs the routines that belong to no component in particular, for as long as the game runs.
    Component& Keeper() const { return *keeper; }

    // How many components the recurring hooks visit: the share of a frame's cost that grows with the scene.
    std::size_t HookedCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    // In the order of enabling. One that leaves during a walk leaves a gap, which is closed at the end of the frame.
    struct HookList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void Enter(Component& component);
    void Leave(Component& component);
    void Unlist(Component& component, Component::Recurring hook);
    void FreeAtFrameEnd(Node& node) { doomedNodes.push_back(&node); }
    void FreeAtFrameEnd(Component& component) { doomedComponents.push_back(&component); }

    void RunStarts();
    void RunPhysicsStep() { Run(Component::EveryPhysicsStep, &Component::PhysicsStep); }
    void RunFrame() { Run(Component::EveryFrame, &Component::Frame); }
    void RunFrameEnd() { Run(Component::EveryFrameEnd, &Component::FrameEnd); }
    void Run(Component::Recurring hook, void (Component::*call)());
    void CloseGaps(Component::Recurring hook);
    void FreeDestroyed();
    void Clear();

    std::array<HookList, Component::RecurringCount> hookLists;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> activating;
    std::vector<Node*> doomedNodes;
    std::vector<Component*> doomedComponents;
    std::unique_ptr<Node> top;
    Ref<Node> lasting;
    Component* keeper;
};

} // namespace Tolvan
