// A view: a piece of the screen, made from a template, that the views system shows, hides and pools.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Tolvan {

// Show and Hide are for the views system to call; everyone else asks it.
class IView : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // Raised when it has finished showing, and hiding.
    Event<IView&> OnShow;
    Event<IView&> OnHide;
};

// Appears and vanishes at once.
class ViewBase : public IView {
public:
    void Show() final { OnShow.Raise(*this); }
    void Hide() final { OnHide.Raise(*this); }
};

// Comes and goes by its animations, which call _Show and _Hide as they end. Without an animator, at once.
class ViewAnimateBase : public IView {
public:
    Ref<IAnimator> _animator;

    void Show() final { _animator ? _animator->SetTrigger("Show") : _Show(); }
    void Hide() final { _animator ? _animator->SetTrigger("Hide") : _Hide(); }

    // NOLINTBEGIN(bugprone-reserved-identifier)
    void _Show() { OnShow.Raise(*this); }
    void _Hide() { OnHide.Raise(*this); }
    // NOLINTEND(bugprone-reserved-identifier)
};

} // namespace Tolvan
