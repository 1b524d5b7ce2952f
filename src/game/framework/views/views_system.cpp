/*
 * A view goes round a cycle here: Open takes it from the pool of its class or builds it, binds a
 * controller and shows it; Close disables the controller and hides the view; FinishHiding puts
 * both back in their pools. Configs keeps a phase for each view by its id, and Open, Hide and
 * HideAll consult it, so that a call made from inside another's event neither closes a view twice
 * nor closes one that is half opened.
 */
#include "game/framework/views/views_system.h"

#include "engine/core/enum_names.h"

#include <algorithm>

namespace Tolvan {
namespace {

template <class T>
T* TakeLatest(std::vector<Ref<T>>& pool) {
    T* taken = nullptr;
    // The step runs after the body, so the entry just taken is popped as well. For a pool of A and
    // then one that has gone, the first pass drops the gone one, the second takes A, and the pool
    // ends empty.
    for (; !taken && !pool.empty(); pool.pop_back()) taken = pool.back().Get();
    return taken;
}

} // namespace

void ViewsSystem::Created() {
    if (!BecomeInstance()) GetNode().Destroy();
}

IView& ViewsSystem::Open(ViewConfigID id, Node* container, const std::any& data) {
    const ViewConfigData* config = table[id];
    if (!config) Fail("the view table has no row for " + EnumName(id));

    IView& view = TakeView(*config, container ? *container : *layers.at(config->LayerID));
    // A reference into a std::map stays valid while others are inserted, so it survives views
    // opened by the controller or by listeners of OnBeginShow.
    Use& use = Configs[view.Id()] = {config, Phase::Opening};
    std::erase(activeViews[id], Ref(view)); // HideAll leaves a closed view there until it has closed the others.
    activeViews[id].emplace_back(view);
    if (config->Controller) Bind(view, *config->Controller, data);

    OnBeginShowAction.Invoke(id);
    // A Hide asked for by the controller or by an OnBeginShow listener found Opening and only
    // marked it; from here on a Hide takes effect at once.
    const bool closeOwed = std::exchange(use.phase, Phase::Open) == Phase::OpeningToClose;
    view.OnShow.Remove(this, &ViewsSystem::FinishShowing); // Its last showing may have been cut short.
    view.OnShow.Add(this, &ViewsSystem::FinishShowing);
    view.Show();
    if (closeOwed && IsShownAs(view, id)) Hide(view);
    return view;
}

IView& ViewsSystem::TakeView(const ViewConfigData& config, Node& container) {
    IView* view = TakeLatest(PoolViews[config.View]);
    if (view) {
        view->GetNode().SetParent(container, Keep::World);
    } else {
        const Template* recipe = viewsProvider[config.ViewID];
        view = recipe ? container.Build(*recipe, EnumName(config.ViewID)).Get<IView>() : nullptr;
        if (!view) Fail("no template makes the view " + EnumName(config.ViewID));
    }
    view->GetNode().SetActive(true);
    return *view;
}

void ViewsSystem::Bind(IView& view, const ViewControllerType& type, const std::any& data) {
    IViewController* controller = TakeLatest(PoolControllers[type.type]);
    if (!controller) controller = &type.addTo(GetNode());
    if (data.has_value()) {
        auto* receiver = dynamic_cast<IViewControllerData*>(controller);
        Require(receiver != nullptr, "the view controller takes no record");
        receiver->Set(data);
    }
    ActiveControllers[view.Id()] = controller;
    controller->SetEnabled(true);
    controller->Enable(view);
}

void ViewsSystem::FinishShowing(IView& view) {
    view.OnShow.Remove(this, &ViewsSystem::FinishShowing);
    OnEndShowAction.Invoke(Configs.at(view.Id()).config->ViewConfigID);
}

void ViewsSystem::Hide(Ref<IView> view) {
    const auto use = Configs.find(view.Id());
    if (!view || use == Configs.end() || use->second.phase == Phase::Closed || PutOffClosing(*view)) return;
    std::erase(activeViews[use->second.config->ViewConfigID], view);
    Close(*view);
}

void ViewsSystem::HideAll() {
    for (auto& [id, views] : activeViews) {
        // Closing a window hides the views inside it, which may be any of these; so a copy is walked.
        for (const Ref<IView>& view : std::vector(views))
            if (IsShownAs(view, id) && !PutOffClosing(*view)) Close(*view);
        // Not a plain clear: a view whose closing was put off, or one opened meanwhile, stays
        // listed.
        std::erase_if(views, [&](const Ref<IView>& view) { return !IsShownAs(view, id); });
    }
    OnHideAll.Raise();
}

bool ViewsSystem::PutOffClosing(const IView& view) {
    Phase& phase = Configs.at(view.Id()).phase;
    if (phase == Phase::Opening) phase = Phase::OpeningToClose;
    return phase == Phase::OpeningToClose;
}

void ViewsSystem::Close(IView& view) {
    Use& use = Configs.at(view.Id());
    // Copied, since view.Hide() may finish at once, and an OnEndHide listener may then open the
    // pooled view again under another configuration.
    const ViewConfigID id = use.config->ViewConfigID;
    // Set first, so that a Hide of this view from the calls below returns without doing anything.
    use.phase = Phase::Closed;
    if (const auto bound = ActiveControllers.find(view.Id()); bound != ActiveControllers.end())
        bound->second->Disable();
    for (const Ref<IView>& inner : view.GetNode().FindAllBelow<IView>(Search::All)) Hide(inner);

    view.OnHide.Add(this, &ViewsSystem::FinishHiding);
    view.Hide();
    OnBeginHideAction.Invoke(id);
}

void ViewsSystem::FinishHiding(IView& view) {
    view.OnHide.Remove(this, &ViewsSystem::FinishHiding);
    view.GetNode().SetActive(false);
    view.GetNode().SetParent(*viewsPoolTransform, Keep::World);

    // typeid of the reference gives the object's own class, which must equal the table's View for
    // TakeView to find it again.
    PoolViews[typeid(view)].emplace_back(view);
    if (const auto bound = ActiveControllers.extract(view.Id())) {
        IViewController& controller = *bound.mapped();
        controller.SetEnabled(false);
        PoolControllers[typeid(controller)].emplace_back(controller);
    }
    OnEndHideAction.Invoke(Configs.at(view.Id()).config->ViewConfigID);
}

bool ViewsSystem::IsShownAs(Ref<IView> view, ViewConfigID id) const {
    const auto use = Configs.find(view.Id());
    return view && use != Configs.end() && use->second.phase != Phase::Closed && use->second.config->ViewConfigID == id;
}

bool ViewsSystem::IsShow(ViewConfigID id) const {
    return std::ranges::any_of(ActiveViews(id), [](const Ref<IView>& view) { return static_cast<bool>(view); });
}

std::span<const Ref<IView>> ViewsSystem::ActiveViews(ViewConfigID id) const {
    const auto views = activeViews.find(id);
    if (views == activeViews.end()) return {};
    return views->second;
}

} // namespace Tolvan
