// A choice of one among a few texts, from a list that opens when it is tapped.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Tolvan {

class Dropdown final : public Control {
public:
    Ref<Label> caption;
    // An inactive child, as wide as the control. It opens downwards if the screen has room, and else upwards.
    Ref<Element> list;
    // In the list, with a label inside it. The other rows are its clones; the chosen one is on.
    Ref<Toggle> firstRow;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    // The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    void Close() const { list->GetNode().SetActive(false); }

    Event<int> OnChanged;

private:
    void Disabled() override { Close(); }
    void Clicked() override;

    std::vector<std::string> options;
    std::vector<Ref<Toggle>> rows;
    Subscriptions subscriptions;
    int value = 0;
};

} // namespace Tolvan
