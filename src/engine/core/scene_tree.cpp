#include "engine/core/scene_tree.h"

#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <functional>

namespace Tolvan {

SceneTree::SceneTree() : top(new Node) {
    top->RefreshActivation();
    keeper = &top->Add<Component>();
    lasting = top->AddChild("Lasting");
}

SceneTree::~SceneTree() {
    Clear();
}

void SceneTree::Enter(Component& component) {
    if (!component.started) {
        awaitingStart.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < hookLists.size(); ++hook) {
        if (component.placeInList[hook] != Component::unlisted) continue;
        component.placeInList[hook] = static_cast<std::int32_t>(hookLists[hook].components.size());
        hookLists[hook].components.push_back(&component);
    }
}

void SceneTree::Leave(Component& component) {
    for (const auto hook : {Component::EveryPhysicsStep, Component::EveryFrame, Component::EveryFrameEnd})
        Unlist(component, hook);
}

void SceneTree::Unlist(Component& component, Component::Recurring hook) {
    if (component.placeInList[hook] < 0) return;
    hookLists[hook].components[std::exchange(component.placeInList[hook], Component::unlisted)] = nullptr;
    hookLists[hook].hasGaps = true;
}

void SceneTree::RunStarts() {
    // What a Started hook switches on joins this list, and so starts in the same frame.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component || !component->live || component->started) continue;
        component->started = true;
        Enter(*component);
        component->Started();
    }
    awaitingStart.clear();
}

std::size_t SceneTree::HookedCount() const {
    std::size_t count = 0;
    for (const HookList& list : hookLists) count += std::ranges::count_if(list.components, std::identity{});
    return count;
}

void SceneTree::Run(Component::Recurring hook, void (Component::*call)()) {
    const std::vector<Component*>& components = hookLists[hook].components;
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i]) (component->*call)();
}

void SceneTree::CloseGaps(Component::Recurring hook) {
    HookList& list = hookLists[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    for (std::int32_t place = 0; Component * component : list.components) component->placeInList[hook] = place++;
}

void SceneTree::FreeDestroyed() {
    // Hooks, and the locals of ended routines, may destroy more; nothing is freed until all have had their say.
    std::size_t componentsTold = 0;
    std::size_t nodesTold = 0;
    do {
        while (componentsTold < doomedComponents.size()) doomedComponents[componentsTold++]->AnnounceDestroyed();
        while (nodesTold < doomedNodes.size()) doomedNodes[nodesTold++]->AnnounceDestroyed();
        RoutineScheduler::Instance().FreeEnded();
    } while (componentsTold < doomedComponents.size() || nodesTold < doomedNodes.size());

    for (const auto hook : {Component::EveryPhysicsStep, Component::EveryFrame, Component::EveryFrameEnd})
        CloseGaps(hook);

    // All are taken out of the tree before any is freed, because one may lie below another.
    std::vector<std::unique_ptr<Object>> freed;
    for (Component* component : doomedComponents) {
        auto& siblings = component->node->components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        freed.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (Node* node : doomedNodes) freed.push_back(node->Detach());
    doomedComponents.clear();
    doomedNodes.clear();
}

void SceneTree::Clear() {
    // At the end of the game the Destroyed hooks run before any Ref empties, so they can count on the models.
    top->SetActive(false);
    top->AnnounceDestroyed();
    for (Node* root : top->Children()) root->Destroy();
    FreeDestroyed();
}

} // namespace Tolvan
