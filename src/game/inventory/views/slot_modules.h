// Item view modules that every window's slots share: the selection ring, and the faint picture that says what goes in
// an empty equipment slot.
#pragma once

#include "engine/ui/image.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

class MySelectImageView final : public ItemViewModule, public Cloneable {
public:
    Ref<Image> image;
    Ref<Node> outline;
    Color defaultColor = Colors::white;
    Color selectedColor = Colors::white;

    void SetValue(const ItemInfo&) override {}
    void Clear() override { Select(false); }
    void Select(bool selected) override;
};

// Shown while the slot is empty.
class EmptySlotHintView final : public ItemViewModule, public Cloneable {
public:
    Ref<Node> hint;

    void SetValue(const ItemInfo&) override { hint->SetActive(false); }
    void Clear() override { hint->SetActive(true); }
};

} // namespace Tolvan
