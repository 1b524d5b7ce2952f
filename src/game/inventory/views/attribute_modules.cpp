/*
 * Shows item attributes either as a table of bonus lines or as one plain text. Each SetValue first
 * decides whether there is anything to show and hides the view through Clear if not; otherwise it
 * turns the node on again, so one view can serve item after item.
 */
#include "game/inventory/views/attribute_modules.h"

#include "game/framework/models_holder.h"
#include "game/inventory/views/icons_model.h"
#include "kits/localization/localization.h"

namespace Tolvan {

EquipmentAttributesAttributeView::EquipmentAttributesAttributeView() {
    attributeName = std::string(equipmentAttributesName);
}

void EquipmentAttributesAttributeView::SetValue(const ItemAttributeInfo& attribute) {
    // An attribute that holds another kind of value gives null here and hides the view as a
    // missing one does.
    const auto* lines = attribute.value ? std::get_if<ItemAttributeLines>(attribute.value) : nullptr;
    if (!lines || lines->empty()) return Clear();
    GetNode().SetActive(true);
    const IconsModel* icons = Models().iconsModel.Get();
    for (std::size_t i = 0; i < attributeViews.size(); ++i) {
        EquipmentAttributeView& view = *attributeViews[i];
        const bool shown = i < lines->size();
        view.GetNode().SetActive(shown);
        if (!shown) continue;
        const ItemAttributeLine& line = (*lines)[i];
        view.icon->sprite =
            icons ? icons->GetEquipmentAttributeIcon(static_cast<EquipmentAttributeType>(line.type)) : Sprite{};
        view.valueText->SetText(AttributeValueText(line.value));
        view.nameText->SetText(Localization::Instance().Text("Other Table", line.name));
    }
}

void HideableValueAttributeView::SetValue(const ItemAttributeInfo& attribute) {
    if (!attribute.value) return Clear();
    const std::string text = AttributeValueText(*attribute.value);
    // The test is on the finished text, so a text such as 0.0 would still be shown.
    if (hideIfNullOrZeroValue && (text.empty() || text == "0")) return Clear();
    GetNode().SetActive(true);
    attributeText->SetText(text);
}

} // namespace Tolvan
