// The buttons that screens share: one that can be greyed out, and a tab. Both click when they are tapped.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tolvan {

class SoundingButton : public Component, public Cloneable {
public:
    Ref<Button> button;
    Ref<Label> text;

    template <class Owner, class Action>
    Subscription AddListener(Owner* owner, Action action) const {
        return button->OnClick.Add(owner, std::move(action));
    }

    template <class Method>
    void RemoveListener(const Object* owner, Method method) const {
        button->OnClick.Remove(owner, method);
    }

    // It still clicks afterwards.
    void RemoveAllListeners();

    const std::string& Text() const { return text->Text(); }
    void SetText(std::string_view value) const { text->SetText(value); }

private:
    void Created() override { AddClickSound(); }

    void AddClickSound();
    void PlayClickSound() const;
};

class ButtonView final : public SoundingButton {
public:
    Ref<OpacityGroup> canvasGroup;
    float normalAlpha = 1;
    float disabledAlpha = 0.5f;

    bool Interactable() const { return button->Interactable(); }
    void SetInteractable(bool value) const;
};

class TabsButtonView : public SoundingButton {
public:
    static constexpr Color grey{0.5f, 0.5f, 0.5f, 1};

    // Each of these, and the text, may be none.
    Ref<Image> backgound;
    Ref<Image> iconImage;
    Color normalBGColor = Colors::white;
    Color selectedBGColor = grey;
    Color normalIconColor = Colors::white;
    Color selectedIconColor = grey;
    Color normalTextColor = Colors::white;
    Color selectedTextColor = grey;

    const Sprite& Icon() const { return iconImage->sprite; }
    void SetIcon(Sprite icon) const { iconImage->sprite = std::move(icon); }

    virtual void SetIsSelected(bool selected);
};

} // namespace Tolvan
