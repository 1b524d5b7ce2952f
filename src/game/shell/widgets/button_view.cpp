/*
 * Gives shared buttons their click sound and their disabled and selected looks. The sound is an
 * ordinary listener on the button, so clearing the listeners has to put it back.
 */
#include "game/shell/widgets/button_view.h"

#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"

namespace Tolvan {

void SoundingButton::RemoveAllListeners() {
    button->OnClick.RemoveAll();
    AddClickSound();
}

// Removing before adding leaves one sound listener, however often this runs; two would play the
// click twice.
void SoundingButton::AddClickSound() {
    // A view may be wired up, and its listeners cleared, before it is first shown.
    RemoveListener(this, &SoundingButton::PlayClickSound);
    AddListener(this, &SoundingButton::PlayClickSound);
}

void SoundingButton::PlayClickSound() const {
    const GeneralSoundsModel& model = *Models().generalSoundsModel;
    model.PlaySound(model.sounds.buttonClick);
}

void ButtonView::SetInteractable(bool value) const {
    button->SetInteractable(value);
    // Fades the whole group, while the line above changes the button itself.
    canvasGroup->SetAlpha(value ? normalAlpha : disabledAlpha);
}

void TabsButtonView::SetIsSelected(bool selected) {
    // Each part is coloured on its own, so a tab without an icon still shows its selection.
    if (backgound) backgound->SetColor(selected ? selectedBGColor : normalBGColor);
    if (iconImage) iconImage->SetColor(selected ? selectedIconColor : normalIconColor);
    if (text) text->SetColor(selected ? selectedTextColor : normalTextColor);
}

} // namespace Tolvan
