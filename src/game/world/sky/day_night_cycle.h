// Turns the time of day into the sun, the moon, the stars and the air. In a dungeon it holds them at one time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/curve.h"

namespace Tolvan {

class Light;

struct DungeonLightData {
    int dungeonSceneIndex;
    float lightFromDayTime;
};

class DayNightCycle : public Component {
public:
    Ref<Light> sun;
    // The one that is turned, and that the sky shows.
    Ref<Light> fakeSun;
    Ref<Node> moon;
    Ref<Node> stars;

    Gradient nightDayColor;
    Gradient nightDayFogColor;
    Gradient nightDayGroundColor;
    Curve lightIntensity;
    Curve bounceIntensity;
    Curve ambientIntensity;
    Curve fogDensityCurve;
    Curve atmosphereThickness;
    float fogScale = 1;

    float activateMoonTime = 0;
    float deactivateMoonTime = 0;
    float activateStarsTime = 0;
    float deactivateStarsTime = 0;

    std::vector<DungeonLightData> dungeonLightDatas;

private:
    void Enabled() override;
    void Disabled() override;

    void CheckIsNeedToUpdateLight();
    void UpdateOnceInDungeon(const DungeonLightData& dungeon) const;
    void UpdateCycle() const;
    void UpdatePosition(float time) const;
    void UpdateFX(float time) const;
};

} // namespace Tolvan
