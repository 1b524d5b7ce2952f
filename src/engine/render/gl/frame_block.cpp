#include "engine/render/gl/frame_block.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// Every motion in the shaders repeats within this many seconds, so their clock can start again while it is precise.
constexpr double clockPeriod = 600;

// Lower than this, the light would leave level ground dark and shadows endless.
constexpr float lowestLight = 0.3f;

// How far from its reach a lamp still counts, and over how many metres it fades when another takes its place.
constexpr float lampDistance = 70;
constexpr float lampFade = 8;

const Light* StrongestDirectional() {
    const Light* strongest = nullptr;
    for (const Light* light : Light::All())
        if (light->kind == LightKind::Directional && (!strongest || light->intensity > strongest->intensity))
            strongest = light;
    return strongest;
}

float Flicker(const Light& lamp) {
    const double phase = Time::Now() + lamp.Id().slot;
    return 1 + lamp.flicker * static_cast<float>(std::sin(phase * 11) * 0.6 + std::sin(phase * 27.3) * 0.4) / 2;
}

} // namespace

FrameBlock::FrameBlock(const Viewpoint& viewpoint)
    : viewProjection(viewpoint.viewProjection),
      eye(viewpoint.eye),
      time(static_cast<float>(std::fmod(Time::Now(), clockPeriod))) {
    SetSky();
    SetDaylight();
    SetLamps(viewpoint);
}

void FrameBlock::SetSky() {
    const Graphics& graphics = Graphics::Instance();
    const Sky& sky = graphics.sky;
    fogDensity = graphics.fog.enabled ? graphics.fog.density : 0;
    fogColor = zenithColor = graphics.fog.color;
    if (!sky.sun) return;

    toSun = -sky.sun->GetNode().Forward();
    const float redness = glm::clamp(sky.atmosphereThickness - 1, 0.0f, 1.0f);
    zenithColor = glm::mix(sky.nightColor, sky.dayColor, glm::smoothstep(-0.3f, 0.25f, toSun.y));
    // Thick air takes the green out of it, and leaves violet.
    zenithColor *= glm::mix(Vec3{1}, Vec3{1.25f, 0.62f, 0.82f}, redness);
    sunGlowWidth = 0.04f * sky.atmosphereThickness * sky.atmosphereThickness;
    sunGlowColor =
        glm::mix(Vec3{0.3f, 0.26f, 0.16f}, Vec3{0.62f, 0.3f, -0.06f}, redness) * glm::smoothstep(-0.28f, 0.0f, toSun.y);
}

void FrameBlock::SetDaylight() {
    const Graphics& graphics = Graphics::Instance();
    // What the sun misses is lit by the sky, and takes on its blue.
    const float blueness = 0.42f + glm::clamp(-toSun.y, 0.0f, 0.25f);
    const Vec3 skyHue =
        glm::mix(Vec3{1}, zenithColor / std::max({zenithColor.r, zenithColor.g, zenithColor.b, 0.01f}), blueness);
    skyFill = glm::mix(Vec3(graphics.ambientColor), skyHue, 0.7f) * graphics.ambientIntensity;
    groundFill = skyFill * 0.72f;

    const Light* light = StrongestDirectional();
    if (!light) return;
    toLight = -light->GetNode().Forward();
    // It dies away as it crosses the horizon, or every shadow would jump to the other side.
    lightColor = Vec3(light->color) * light->intensity * glm::smoothstep(0.0f, 0.03f, std::abs(toLight.y));
    if (toLight.y < 0) toLight = -toLight;
    toLight = glm::normalize(Vec3{toLight.x, std::hypot(toLight.y, lowestLight), toLight.z});
    groundFill += Vec3(graphics.sky.groundColor) * lightColor * light->bounceIntensity * 0.45f;
}

void FrameBlock::SetLamps(const Viewpoint& viewpoint) {
    struct Candidate {
        float distance = lampDistance;
        const Light* lamp = nullptr;
    };
    // One more than is used: the others fade as they come to be as far as that one.
    std::array<Candidate, lampCount + 1> nearest;
    for (const Light* light : Light::All()) {
        const Sphere reach{light->GetNode().Position(), light->range};
        if (light->kind != LightKind::Point || !viewpoint.Sees(reach)) continue;
        Candidate candidate{glm::distance(reach.center, eye) - reach.radius, light};
        for (Candidate& held : nearest)
            if (candidate.distance < held.distance) std::swap(candidate, held);
    }

    // A flame hardly shows by day.
    const float strength = glm::mix(0.9f, 0.16f, glm::smoothstep(-0.15f, 0.3f, toSun.y));
    for (std::size_t i = 0; i < lampCount && nearest[i].lamp; ++i) {
        const Light& lamp = *nearest[i].lamp;
        const float fade = std::min((nearest.back().distance - nearest[i].distance) / lampFade, 1.0f);
        lampPlaces[i] = {lamp.GetNode().Position(), 1 / (lamp.range * lamp.range)};
        lampColors[i] = lamp.color * lamp.intensity * Flicker(lamp) * fade * strength;
    }
}

bool FrameBlock::IsLamplit(const Sphere& sphere) const {
    return std::ranges::any_of(lampPlaces, [&](const glm::vec4& lamp) {
        return lamp.w > 0 && glm::distance(Vec3(lamp), sphere.center) < sphere.radius + glm::inversesqrt(lamp.w);
    });
}

} // namespace Tolvan
