/*
 * Applies a time of day to the lights, the night objects and the global render settings. Outside
 * dungeons it listens to the clock model and follows each change of time. In a scene listed as a
 * dungeon it drops that listener and applies the entry's fixed time once. The choice is made on
 * enabling and again whenever a scene transition finishes.
 */
#include "game/world/sky/day_night_cycle.h"

#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/sky/day_night_cycle_model.h"

#include <algorithm>

namespace Tolvan {

void DayNightCycle::Enabled() {
    Graphics::Instance().sky.sun = fakeSun;
    Models().sceneTransitionModel->OnSceneTransitionFinished.Add(this, &DayNightCycle::CheckIsNeedToUpdateLight);
    UpdateCycle();
    CheckIsNeedToUpdateLight();
}

void DayNightCycle::Disabled() {
    Models().dayNightCycleModel->OnTimeChanged.Remove(this, &DayNightCycle::UpdateCycle);
    Models().sceneTransitionModel->OnSceneTransitionFinished.Remove(this, &DayNightCycle::CheckIsNeedToUpdateLight);
}

void DayNightCycle::CheckIsNeedToUpdateLight() {
    Event<>& onTimeChanged = Models().dayNightCycleModel->OnTimeChanged;
    // Removed before either branch, so that moving between two open scenes leaves one listener and
    // not two.
    onTimeChanged.Remove(this, &DayNightCycle::UpdateCycle);

    const int scene = Models().sceneTransitionModel->CurrentSceneIndex();
    const auto dungeon = std::ranges::find(dungeonLightDatas, scene, &DungeonLightData::dungeonSceneIndex);
    if (dungeon != dungeonLightDatas.end()) {
        UpdateOnceInDungeon(*dungeon);
    } else {
        onTimeChanged.Add(this, &DayNightCycle::UpdateCycle);
        // The clock may have moved on while a dungeon held the light, so this catches up without
        // waiting for the next change.
        UpdateCycle();
    }
}

void DayNightCycle::UpdateOnceInDungeon(const DungeonLightData& dungeon) const {
    UpdatePosition(dungeon.lightFromDayTime);
    UpdateFX(dungeon.lightFromDayTime);
}

void DayNightCycle::UpdateCycle() const {
    const float time = Models().dayNightCycleModel->Time();
    UpdatePosition(time);
    UpdateFX(time);
}

void DayNightCycle::UpdatePosition(float time) const {
    // One full turn a day: time 0 gives -90 degrees, 0.25 gives 0, 0.5 gives 90 and 0.75 gives
    // 180.
    const float pitch = time * 360 - 90;
    fakeSun->GetNode().SetLocalRotation(FromEuler({pitch, 275, 0}));
    // The span runs over midnight, hence the "or": with 0.3 to deactivate and 0.7 to activate, the
    // moon shows at 0.1 and 0.9 but not at 0.5.
    moon->SetActive(time <= deactivateMoonTime || time >= activateMoonTime);
    if (moon->IsActive()) moon->SetLocalRotation(FromEuler({pitch, 0, 0}));
}

void DayNightCycle::UpdateFX(float time) const {
    sun->intensity = lightIntensity(time);
    sun->bounceIntensity = bounceIntensity(time);
    sun->color = nightDayColor(time);

    Graphics& graphics = Graphics::Instance();
    graphics.ambientIntensity = ambientIntensity(time);
    // The ambient light shares the sun's colour, so one gradient tints both.
    graphics.ambientColor = sun->color;
    graphics.fog.color = nightDayFogColor(time);
    graphics.fog.density = fogDensityCurve(time) * fogScale;
    graphics.sky.atmosphereThickness = atmosphereThickness(time);
    graphics.sky.groundColor = nightDayGroundColor(time);
    stars->SetActive(time <= deactivateStarsTime || time >= activateStarsTime);
}

} // namespace Tolvan
