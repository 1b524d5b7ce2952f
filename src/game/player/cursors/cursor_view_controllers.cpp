/*
 * Carries out what each cursor is for once its Act is called or it is shown. The acting cursors
 * start from the object in their record, look on its node, or above it, for the component that
 * does the work, and quietly do nothing if a link is missing. The gate cursor also keeps its
 * ingredient list in step with the inventory, and the dungeon cursor runs a countdown from Show
 * through Frame.
 */
#include "game/player/cursors/cursor_view_controllers.h"

#include "engine/core/time.h"
#include "game/inventory/loot/loot_view.h"
#include "game/world/enemies/enemies_model.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/player_inventory.h"
#include "kits/inventory/interactable.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tolvan {

void PickupCursorViewController::Act() {
    const Ref<InteractionObject> object = Data().interactionObject;
    if (!object) return;
    auto* interactable = object->GetNode().FindAbove<Interactable>();
    Inventory* inventory = FindPlayerInventory();
    if (interactable && inventory) interactable->Interact(*inventory);
}

void LootCursorViewController::Act() {
    // A kill at 10.0 s makes a tap at 10.3 s do nothing, while one at 10.5 s opens the loot.
    if (Time::RealNow() - Models().enemiesModel->LastEnemyDeathUnscaledTime() < afterKillPause) return;
    const Ref<InteractionObject> object = Data().interactionObject;
    if (!object) return;
    Node& node = object->GetNode();
    auto* inventory = node.Get<Inventory>();
    if (!inventory) return;
    // Comes before the window is opened, which is handed this same inventory.
    if (auto* spawner = node.FindAbove<LootBoxSpawner>()) spawner->PreOpen();
    Models().lootViewModel->ShowLootView(*inventory, node.Get<LootObjectSettings>());
}

void SwitchCursorViewController::Act() {
    const Ref<InteractionObject> object = Data().interactionObject;
    if (!object) return;
    if (auto* puzzleSwitch = object->GetNode().Get<PuzzleSwitch>()) puzzleSwitch->Switch();
}

void ActivateByItemsCursorViewController::Show() {
    const Ref<InteractionObject> object = Data().interactionObject;
    // Set on each showing, to null as well, so that Act and RefreshIngredients cannot work on the
    // gate of an earlier one.
    gate = object ? object->GetNode().Get<ActivateByItems>() : nullptr;
    Inventory* inventory = FindPlayerInventory();
    if (inventory) View().craftIngredientsView->Initialize(*inventory);
    View().messageText->SetText(gate ? Localization::Instance().Text("Other Table", gate->Message()) : "");
    RefreshIngredients();
    subscriptions.Add(View().OnPointerDown, this, &ActivateByItemsCursorViewController::Act);
    // Items gained or lost while the cursor is up change what the gate still lacks, so the list is
    // drawn again.
    if (inventory)
        subscriptions.Add(inventory->MainItemCollection().OnUpdate, this,
                          &ActivateByItemsCursorViewController::RefreshIngredients);
    subscriptions.Add(Models().interactionCursorsModel->OnInteractionTap, this,
                      &ActivateByItemsCursorViewController::Act);
}

void ActivateByItemsCursorViewController::Act() const {
    if (gate) gate->TryActivate();
}

void ActivateByItemsCursorViewController::RefreshIngredients() const {
    View().craftIngredientsView->UpdateIngredients(gate ? gate->RequiredItems() : std::span<const ItemAmount>{});
}

void DungeonEntranceCursorViewController::Show() {
    // Has to precede the early returns below, or a countdown left from an earlier showing would go
    // on in Frame with the old scene index.
    StopTimer();
    View().timerText->SetText("");
    const Ref<InteractionObject> object = Data().interactionObject;
    const auto* entrance = object ? object->GetNode().Get<DungeonEntrance>() : nullptr;
    // An index of -1 stands for a door with no dungeon behind it.
    if (!entrance || entrance->dungeonSceneIndex == -1) {
        View().SetTimerShown(false);
        View().SetComingSoonShown(true);
        return;
    }
    dungeonSceneIndex = entrance->dungeonSceneIndex;
    View().SetComingSoonShown(false);
    const bool fresh = Models().dungeonSavesModel->IsDungeonFresh(dungeonSceneIndex);
    View().SetTimerShown(!fresh);
    // A fresh dungeon shows neither text, and Frame has nothing to do.
    if (fresh) return;
    timerRuns = true;
    ShowTimeLeft();
}

void DungeonEntranceCursorViewController::Frame() {
    if (!timerRuns) return;
    if (Models().dungeonSavesModel->IsDungeonFresh(dungeonSceneIndex)) {
        View().SetTimerShown(false);
        View().SetComingSoonShown(false);
        StopTimer();
        return;
    }
    ShowTimeLeft();
}

void DungeonEntranceCursorViewController::StopTimer() {
    timerRuns = false;
    // No real count is negative, so -1 makes the next ShowTimeLeft write its text whatever the
    // time.
    shownSeconds = -1;
}

// Written anew only when the second changes, into a buffer of its own.
void DungeonEntranceCursorViewController::ShowTimeLeft() {
    const LocalTime reset = Models().dungeonSavesModel->GetDungeonResetDateTime(dungeonSceneIndex);
    // Rounded down and held at 0: 59.9 s left reads as 59, and a reset time already past as 0.
    const auto seconds = static_cast<long long>(std::max(0.0, std::floor(LocalClock::Now().SecondsUntil(reset))));
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    // 3725 seconds become 01:02:05. Hours do not wrap at a day, so 90000 seconds become 25:00:00.
    const auto written = fmt::format_to_n(text.data(), text.size(), "{:02}:{:02}:{:02}", seconds / 3600,
                                          seconds / 60 % 60, seconds % 60);
    // The size that fmt returns is that of the whole text, even if it was cut to fit, so it is
    // limited to the buffer.
    View().timerText->SetText({text.data(), std::min(written.size, text.size())});
}

} // namespace Tolvan
