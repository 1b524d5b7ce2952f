// Something that a character uses by hand once it has found it: an item lying on the ground, a bush's berries. The use
// itself belongs to whoever listens: an item pickup on the same node gives its item, a spawner gives what it grows.
#pragma once

#include "engine/core/named_events.h"
#include "engine/core/node.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

// Raised on the interactable's node after every use, for listeners that know only the node.
inline constexpr EventName<> interactableOnInteract{"Interactable_OnInteract_IInteractor"};

class Interactable final : public Component, public Cloneable {
public:
    // By a character whose items go to `interactor`.
    void Interact(Inventory& interactor) {
        OnInteract.Raise(interactor);
        GetNode().NamedEvent(interactableOnInteract).Raise();
    }

    Event<Inventory&> OnInteract;
};

} // namespace Tolvan
