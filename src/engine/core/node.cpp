/*
 * Keeps the node tree, in which each parent owns its children and components, and drives their
 * hooks as nodes appear, move, switch and go. New, cloned and moved nodes all enter through Adopt,
 * which settles their activation against the new parent. Activation is first marked over the whole
 * subtree and only then announced. Destroying runs the last hooks, expires the subtree and leaves
 * the memory to the end of the frame. World transforms are worked out on demand and forgotten when
 * something above moves.
 */
#include "engine/core/node.h"

#include "engine/core/scene_tree.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvan {

Node& Node::AddChild(std::string childName) {
    Node& child = AddInactiveChild(std::move(childName));
    child.SetActive(true);
    return child;
}

Node& Node::AddInactiveChild(std::string childName) {
    // The constructor is private, out of reach of make_unique.
    std::unique_ptr<Node> child(new Node);
    child->name = std::move(childName);
    // Switched off before Adopt, which would otherwise run hooks on a node that is not yet filled.
    child->active = false;
    return Adopt(std::move(child));
}

Node& Node::Build(const Template& recipe, std::string childName) {
    Node& child = AddInactiveChild(std::move(childName));
    recipe(child);
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // The cached world transform was worked out under the former parent.
    adopted.ForgetWorld();
    // Whatever is added to a node already destroyed is destroyed too, yet the caller still gets a
    // reference to it.
    if (Exists())
        adopted.RefreshActivation();
    else
        adopted.Destroy();
    return adopted;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    if (Exists())
        attached.EnableOrDisableIfDue();
    else
        attached.Destroy();
    return attached;
}

// The parent pointer and activeInTree keep their old values, so the result must go straight to
// Adopt.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// The parent, activeInTree, the cached world and the named events are not copied. The clone thus
// starts as inactive in the tree, and Adopt activates it like a new node.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      local(original.local),
      active(original.active) {
    for (const auto& component : original.components)
        if (!component->doomed) components.emplace_back(component->copy(*component))->node = this;
    for (const auto& child : original.children)
        if (!child->doomed) children.emplace_back(new Node(*child))->parent = this;
}

void Node::IncludeInClone(CloneScope& scope) const {
    scope.Include(*this);
    for (const auto& owned : components) {
        const Component& component = *owned;
        // Skips just what the copy constructor skips, so that no id is reserved for a copy that is
        // never made.
        if (component.doomed) continue;
        if (!component.copy) Fail(fmt::format("{} on \"{}\" is not Cloneable", typeid(component).name(), name));
        scope.Include(component);
    }
    for (const auto& child : children)
        if (!child->doomed) child->IncludeInClone(scope);
}

Node& Node::Clone() const {
    std::unique_ptr<Node> clone;
    {
        // Closed before the clone's hooks run: the Refs that they copy are to stay as they are.
        CloneScope scope;
        // Ids for the whole subtree are reserved first, so that a Ref to a node copied later can
        // already be translated.
        IncludeInClone(scope);
        clone.reset(new Node(*this));
    }
    return parent->Adopt(std::move(clone));
}

void Node::Destroy() {
    // The mark comes first: it makes RefreshActivation switch the subtree off, and it turns a
    // second call from within a hook into nothing.
    if (std::exchange(doomed, true)) return;
    // The Disabled hooks still find everything in place, and may take what is only on loan out of this subtree.
    RefreshActivation();
    // If a deactivation was already under way, the hooks that it has not reached cannot wait for it.
    while (Component* component = FirstLiveBelow()) component->EnableOrDisableIfDue();
    // Only after the hooks, because from here on Exists() is false for this node and those below
    // it.
    Retire();
    SceneTree::Instance().FreeAtFrameEnd(*this);
}

void Node::DestroyAfter(float seconds) {
    SceneTree::Instance().Keeper().StartRoutineFor(*this, After(Seconds(seconds), [this] { Destroy(); }));
}

Component* Node::FirstLiveBelow() const {
    Component* found = nullptr;
    // The assignment inside the visitor ends the walk at the first live component and leaves null
    // if there is none.
    VisitBelow(Search::All, [&](Component& component) { return !(found = component.live ? &component : nullptr); });
    return found;
}

// Marks the nodes below as doomed as well, so a later Destroy on one of them returns at once and
// its owner alone frees it.
void Node::Retire() {
    doomed = true;
    Expire();
    for (const auto& component : components) component->Retire();
    for (const auto& child : children) child->Retire();
}

void Node::AnnounceDestroyed() const {
    // From a list, since at the end of the game a hook can still move nodes about.
    std::vector<Component*> all;
    CollectBelow(all);
    for (Component* component : all) component->AnnounceDestroyed();
}

void Node::CollectBelow(std::vector<Component*>& all) const {
    for (const auto& component : components) all.push_back(component.get());
    for (const auto& child : children) child->CollectBelow(all);
}

void Node::SetParent(Node& newParent, Keep keep) {
    if (doomed || parent == &newParent) return;
    // The walk starts at the new parent itself, so making a node its own parent is caught too.
    for (const Node* above = &newParent; above; above = above->parent)
        Require(above != this, "a node cannot be moved below itself");
    // Worked out while the old parent still determines World(). At x = 5 in the world, under a
    // plain parent at x = 3, the local x becomes 2.
    if (keep == Keep::World) local = newParent.World().ToInner(World());
    // Since activeInTree survives the move, going from one active parent to another runs no hooks.
    newParent.Adopt(Detach());
}

void Node::MakeFirstSibling() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    // The others keep their order: with C moved, A B C becomes C A B.
    std::rotate(parent->children.begin(), place, place + 1);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> existing;
    for (const auto& child : children)
        if (child->Exists()) existing.push_back(child.get());
    return existing;
}

// Visits a node's components before its children. The starting node's own switch is not looked at,
// so a search from an inactive node still works.
bool Node::VisitBelow(Search search, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components)
        if (component->Exists() && !visit(*component)) return false;
    for (const auto& child : children)
        if ((child->active || search == Search::All) && !child->VisitBelow(search, visit)) return false;
    return true;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActivation();
}

void Node::RefreshActivation() {
    // The whole subtree is marked first and the hooks run from a list, since they may rearrange the tree. A nested
    // activation stacks its own stretch on the same list, which saves an allocation.
    std::vector<Component*>& affected = SceneTree::Instance().activating;
    const std::size_t first = affected.size();
    SpreadActivation(affected);
    const std::size_t end = affected.size();
    // By index, since a nested activation can grow the list and move its storage.
    for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
    for (std::size_t i = first; i < end; ++i) affected[i]->EnableOrDisableIfDue();
    // Drops this call's stretch only; an outer activation may still be walking what lies before
    // it.
    affected.resize(first);
}

void Node::SpreadActivation(std::vector<Component*>& affected) {
    // A node without a parent counts as being under an active one. Parents are marked before their
    // children, which read the new value here.
    const bool due = active && !doomed && (!parent || parent->activeInTree);
    // If nothing changes for this node, nothing changes below it.
    if (std::exchange(activeInTree, due) == due) return;
    for (const auto& component : components) {
        if (!due) component->NodeDeactivated();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivation(affected);
}

void Node::SetLocal(const Transform& value) {
    local = value;
    ForgetWorld();
}

const Transform& Node::World() const {
    // Asking the parent makes its transform known too, so a known node never hangs below an
    // unknown one. ForgetWorld relies on this to stop early.
    if (!std::exchange(worldIsKnown, true)) world = parent ? parent->World().ToOuter(local) : local;
    return world;
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent->World().ToInner(value));
}

void Node::SetRotation(Quat value) {
    // Takes the parent's turn off first: a yaw of 120 under a parent at 90 is stored as 30.
    SetLocalRotation(glm::conjugate(parent->Rotation()) * value);
}

void Node::ForgetWorld() {
    // Below a node that does not know where it is, none does.
    if (!std::exchange(worldIsKnown, false)) return;
    // Components hear of the first move only, until World() is read again.
    for (const auto& component : components) component->Moved();
    for (const auto& child : children) child->ForgetWorld();
}

} // namespace Tolvan
