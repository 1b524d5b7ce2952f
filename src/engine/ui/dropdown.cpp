/*
 * Clicked makes a row for each option and opens the list; a change in a row closes it and goes
 * through SetValue, which raises OnChanged only if the clamped index differs. Rows are kept
 * between openings and switched off when there are fewer options. New options keep the old index,
 * clamped, without an event.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"

#include <algorithm>

namespace Tolvan {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) OnChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    // The inner bound is -1 without options, so the outer one has to come last to give 0.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    caption->SetText(options.empty() ? std::string_view() : options[value]);
}

void Dropdown::Clicked() {
    if (rows.empty()) rows.push_back(firstRow);
    while (rows.size() < options.size()) rows.emplace_back(CloneOf(*firstRow));

    subscriptions.Clear();
    for (int index = 0; const Ref<Toggle>& row : rows) {
        const bool isUsed = index < std::ssize(options);
        row->GetNode().SetActive(isUsed);
        if (isUsed) row->GetNode().FindBelow<Label>(Search::All)->SetText(options[index]);
        row->SetIsOnSilently(index == value);
        subscriptions.Add(row->OnChanged, this, [this, index] {
            Close();
            SetValue(index);
        });
        ++index;
    }

    list->GetNode().SetActive(true);
    // Measured after the activation, since an element that is enabled marks the layout stale and
    // ScreenRect then lays the new rows out.
    const Rect own = GetElement().ScreenRect();
    const float roomAbove = Canvas::Size().y * Canvas::Scale() - own.max.y;
    const bool opensUp = list->ScreenRect().Size().y > own.min.y && roomAbove > own.min.y;
    list->anchorMin.y = list->anchorMax.y = opensUp ? 1 : 0;
    list->pivot.y = opensUp ? 0 : 1;
}

} // namespace Tolvan
