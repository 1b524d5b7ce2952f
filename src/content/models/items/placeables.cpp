/*
 * Builds the placed fire and the powder keg by adding painted parts into one Shape.
 */
#include "content/models/fittings.h"
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

namespace Tolvan::Model {

using namespace Palette;

// The inner Fire takes a size, so it is another overload and not this function again.
Shape Fire(Form /*form*/) {
    return Hearth().Scale(0.45f) + Fire(0.45f).Move({0, 0.05f, 0});
}

Shape PowderKeg(Form form) {
    const int sides = form.Pick(9, 7, 5);
    Shape keg = Lathe({{0.16f, 0}, {0.2f, 0.15f}, {0.2f, 0.3f}, {0.16f, 0.45f}}, sides).Paint(darkWood, wood);
    if (form.IsFull()) keg.Mottle(0.1f, 1);
    // Hoops sit at 0.04, 0.225 and 0.41; the middle one is wider to clear the keg's belly of 0.2.
    keg += Row(3, [&](float along) {
               const float height = 0.04f + along * 0.37f;
               const float radius = along == 0.5f ? 0.205f : 0.185f;
               return Lathe({{radius, height}, {radius, height + 0.03f}}, sides, Ends::Open);
           }).Paint(iron);
    keg += Block({0.16f, 0.12f, 0.01f}).Paint(red).Move({0, 0.19f, 0.2f});
    return keg + Tolvan::Rope({0, 0.45f, 0}, {0.05f, 0.55f, 0.02f}, 0.02f, 0.008f).Paint(gloom);
}

} // namespace Tolvan::Model
