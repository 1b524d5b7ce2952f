// The plain pieces that screens are made of: rows and columns, text, pictures, windows and lists. Each is added to a
// parent, and sizes itself to suit the row or column that this is; in any other parent it fills it.
//
//     const WindowParts window = AddWindow(view, UiText("Key_Settings"), {1200, 0});
//     settings.soundsToggle = AddToggle(AddEntry(window.body, UiText("Key_Sounds")));
//     window.close.button->OnClick.Wire(settings, &SettingsView::Close);
#pragma once

#include "content/screens/theme.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/widgets/button_view.h"

namespace Tolvan {

// A fixed text, or an entry of a string table, which then follows the language. The default is for code to fill in.
struct Wording {
    Wording(const char* fixed = "") : text(fixed) {}
    Wording(std::string tableName, std::string key) : table(std::move(tableName)), text(std::move(key)) {}

    std::string table;
    std::string text;
};

inline Wording UiText(std::string key) {
    return {"UI Table", std::move(key)};
}

// Both are as large as what is in them, unless they are told to grow or are stretched by their parent.
Element& AddRow(const Element& parent, Vec2 alignment = Spot::left, float gap = Theme::step);
Element& AddColumn(const Element& parent, Vec2 alignment = Spot::top, float gap = Theme::step);

// Gives it the room that is left in its row or column, whatever it holds.
Element& Grow(Element& element, float share = 1);

// Of a fixed size, in the middle of its parent or across its row or column.
Element& AddBox(const Element& parent, std::string name, Vec2 size);
Element& AddArea(const Element& parent, std::string name, const Theme::Hud::Area& area);

// Wraps in a column, takes the spare width of a row, and elsewhere shrinks to fit.
Label& AddLabel(const Element& parent, const Wording& wording, const Theme::Type& type = Theme::body);
// In a row: on one line, and only as wide as its text.
Label& AddShortLabel(const Element& parent, const Wording& wording, const Theme::Type& type = Theme::strong);

Image& AddIcon(const Element& parent, Sprite icon, float size, Color color = Theme::ink);
Image& AddPanel(const Element& parent, const PanelStyle& style, Color tint = Colors::white, Insets insets = {});

// A row on a panel of its own, and the same with a name at its left, for a control to be added at its right.
Element& AddCard(const Element& parent);
Element& AddEntry(const Element& parent, const Wording& name);

struct WindowParts {
    Label& title;
    // The row that holds the title and the button.
    Element& header;
    ButtonView& close;
    // A column.
    Element& body;
};

// Both shade the screen and stop the fingers that miss them. With no height, a window is as tall as its body.
WindowParts AddWindow(Element& view, const Wording& title, Vec2 size);
// Gives its column.
Element& AddPopup(Element& view, float width = 900);

struct ListParts {
    ScrollView& view;
    ScrollBar& bar;
    Element& content;
};

// Both take the room that is left in their parent, and scroll.
ListParts AddList(const Element& parent);
ListParts AddGridList(const Element& parent, Vec2 cellSize);

} // namespace Tolvan
