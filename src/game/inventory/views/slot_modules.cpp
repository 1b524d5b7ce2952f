/*
 * Marks a slot as selected or not through the image's colour and the outline node, skipping
 * whichever is absent.
 */
#include "game/inventory/views/slot_modules.h"

namespace Tolvan {

void MySelectImageView::Select(bool selected) {
    if (image) image->SetColor(selected ? selectedColor : defaultColor);
    if (outline) outline->SetActive(selected);
}

} // namespace Tolvan
