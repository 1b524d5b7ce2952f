/*
 * Keeps nodes turned, placed or scrolled frame by frame, from the target, the camera, the player
 * or the time passed. Two parts work otherwise: the fog setting is swapped around the drawing of
 * one camera, and the terrain quality is set once at the start.
 */
#include "game/world/scenery.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/terrain.h"
#include "engine/render/water_surface.h"
#include "game/framework/models_holder.h"

namespace Tolvan {
namespace {

constexpr std::array terrainQualityByLevel{
    TerrainQuality{250, 30, 5, 5, 30, 20, 1, 100},      TerrainQuality{500, 50, 10, 10, 40, 10, 1, 250},
    TerrainQuality{650, 75, 25, 20, 60, 8, 0, 500},     TerrainQuality{800, 100, 40, 30, 75, 5, 0, 800},
    TerrainQuality{1000, 150, 50, 50, 100, 5, 0, 1000}, TerrainQuality{2000, 250, 50, 100, 200, 5, 0, 1000},
};

} // namespace

void LookAt::Frame() {
    if (target) GetNode().SetRotation(LookRotation(target->Position() - GetNode().Position()));
}

void BillBoard::Frame() {
    if (const Camera* camera = Camera::Main()) GetNode().SetRotation(camera->GetNode().Rotation());
}

void FollowPlayer::Created() {
    player = Models().playerGO;
}

void FollowPlayer::FrameEnd() {
    GetNode().SetPosition(player->Position());
}

void AnimatedUVs::Started() {
    surface = GetNode().Get<WaterSurface>();
}

void AnimatedUVs::Frame() {
    // Scaled by the frame's time, so the speed is the same at any frame rate: a speed of 0.5 adds
    // 1 in two seconds.
    offsety += Time::Delta() * speedY;
    offsetx += Time::Delta() * speedx;
    surface->textureOffset = Vec2(offsetx, offsety);
}

void NoFogOnCamera::Enabled() {
    Camera& camera = *GetNode().Get<Camera>();
    // The exchange writes AllowFog and keeps the old setting in FogOn, which the handler below
    // puts back, so that other cameras draw with the fog as it was.
    subscriptions.Add(camera.OnPreRender, this,
                      [this] { FogOn = std::exchange(Graphics::Instance().fog.enabled, AllowFog); });
    subscriptions.Add(camera.OnPostRender, this, [this] { Graphics::Instance().fog.enabled = FogOn; });
}

void TerrainQualitySettings::Started() {
    Log::Info("updating terrain quality");
    const auto level = static_cast<std::size_t>(Graphics::Instance().QualityLevel());
    // A level beyond the table's six rows leaves the terrain as it is. A negative one turns into a
    // huge number in the cast above and is stopped by the same check.
    if (Terrain::Active() && level < terrainQualityByLevel.size())
        Terrain::Active()->quality = terrainQualityByLevel[level];
}

} // namespace Tolvan
