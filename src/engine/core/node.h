// One object of a scene: a place in the tree, a transform, and the components that give it meaning.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/named_events.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tolvan {

// Fills a new node that is not yet active, so that every reference is set before any hook runs.
using Template = std::function<void(Node&)>;

// Whether a search also enters the nodes that are switched off.
enum class Search { Active, All };

// Which transform a node keeps when it changes parents.
enum class Keep { Local, World };

class Node final : public Object {
public:
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;

    Node& AddChild(std::string childName);
    Node& AddInactiveChild(std::string childName);

    // A child made from the template. It is left inactive, to be placed and then switched on.
    Node& Build(const Template& recipe, std::string childName = {});

    // A copy of this node and all below it, as its last sibling. Every component in it must be Cloneable.
    Node& Clone() const;

    // Deactivates it and empties the Refs to all in it at once. It is freed at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);

    Node* Parent() const { return parent; }
    void SetParent(Node& newParent, Keep keep);
    void MakeFirstSibling();

    // A copy of the list, so the tree may change while it is walked.
    std::vector<Node*> Children() const;

    // Without that copy, so the visitor must leave the list as it is.
    void ForEachActiveChild(auto&& visit) const {
        for (const auto& child : children)
            if (child->active && !child->doomed) visit(*child);
    }

    // The visitor may add components and destroy them.
    void ForEachComponent(auto&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->Exists()) visit(*components[i]);
    }

    // Switching on runs Created for all that appear, in tree order, and then Enabled for all, before it returns.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }

    // On a node that is active in the tree, the component's first hooks run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        std::unique_ptr<Component> component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Cloneable>)
            component->copy = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        return static_cast<T&>(Attach(std::move(component)));
    }

    // The first component that is a T, which may be an interface: here, then also above or below in tree order.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()); match && component->Exists()) return match;
        return nullptr;
    }

    template <class T>
    T* FindAbove() const {
        if (T* match = Get<T>()) return match;
        return parent ? parent->FindAbove<T>() : nullptr;
    }

    template <class T>
    T* FindBelow(Search search = Search::Active) const {
        T* match = nullptr;
        VisitBelow(search, [&](Component& component) { return !(match = dynamic_cast<T*>(&component)); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        VisitBelow(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) matches.emplace_back(match);
            return true;
        });
        return matches;
    }

    template <class... Args>
    Event<Args...>& NamedEvent(EventName<Args...> eventName) {
        if (!namedEvents) namedEvents = std::make_unique<NamedEvents>();
        return (*namedEvents)[eventName];
    }

    const Transform& Local() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocal(const Transform& value);
    void SetLocalPosition(Vec3 value) { SetLocal({value, local.rotation, local.scale}); }
    void SetLocalRotation(Quat value) { SetLocal({local.position, value, local.scale}); }
    void SetLocalScale(Vec3 value) { SetLocal({local.position, local.rotation, value}); }

    const Transform& World() const;
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

private:
    friend class SceneTree;

    Node() = default;
    Node(const Node& original);

    Node& Adopt(std::unique_ptr<Node> child);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();

    // Stops when the visitor answers false, and then answers false itself.
    bool VisitBelow(Search search, const std::function<bool(Component&)>& visit) const;

    void IncludeInClone(CloneScope& scope) const;
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    Component* FirstLiveBelow() const;
    void Retire();
    void AnnounceDestroyed() const;
    void CollectBelow(std::vector<Component*>& all) const;
    void ForgetWorld();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
    std::unique_ptr<NamedEvents> namedEvents;
    Transform local;
    mutable Transform world;
    mutable bool worldIsKnown = false;
    bool active = true;
    bool activeInTree = false;
    bool doomed = false;
};

// Clones the component's node and gives the clone's component: how a list grows from its first row.
template <std::derived_from<Component> T>
T& CloneOf(const T& original) {
    return *original.GetNode().Clone().template Get<T>();
}

} // namespace Tolvan
