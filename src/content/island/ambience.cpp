/*
 * Lays the island's background sounds out as box-shaped zones, each with its own looping source
 * and a clip for day and for night. The constructor makes the clips once, and AddZones hands
 * copies of them to the zones. The boxes overlap on purpose of height alone, so more than one
 * sound can play at a place.
 */
#include "content/island/ambience.h"

#include "content/island/chart.h"
#include "content/island/places.h"
#include "content/scenes/zones.h"
#include "content/sounds/ambient_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/bounds.h"
#include "game/world/ambient_sound_zone.h"

namespace Tolvan {
namespace {

// The whole island, between two heights.
constexpr Bounds Storey(float from, float to) {
    // Corner to corner over the map, so only the height decides who is inside.
    return {{0, from, 0}, {mapSize, to, mapSize}};
}

void AddSound(Node& root, std::string name, const Bounds& where, float volume, AudioClip byDay, AudioClip byNight) {
    DetectPlayerZone& zone = AddZone(root, std::move(name), where.Center(), where.Size());
    auto& source = zone.GetNode().Add<AudioSource>();
    source.loop = true;
    source.isPlaced = false;
    source.SetVolume(volume);

    auto& sound = zone.GetNode().Add<AmbientSoundZone>();
    sound.detectPlayerZone = zone;
    sound.audioSource = source;
    sound.daySound = std::move(byDay);
    sound.nightSound = std::move(byNight);
    sound.fadeSoundDuration = 3;
}

} // namespace

Ambience::Ambience()
    : surf(AmbientSounds::Surf()),
      birds(AmbientSounds::Birds()),
      insects(AmbientSounds::Insects()),
      swampByDay(AmbientSounds::SwampByDay()),
      swampByNight(AmbientSounds::SwampByNight()),
      wind(AmbientSounds::Wind()) {}

void Ambience::AddZones(Node& root) const {
    // Half the size of the box: it measures 190 by 40 by 210 around the swamp's position.
    constexpr Vec3 swampReach{95, 20, 105};
    AddSound(root, "Swamp", {Places::swamp.position - swampReach, Places::swamp.position + swampReach}, 0.8f,
             swampByDay, swampByNight);
    // Only the coast lies this low.
    AddSound(root, "Surf", Storey(0, seaLevel + 3.8f), 0.7f, surf, surf);
    // Shares the heights from 0.3 to 3.8 above the sea with the surf, and those from 34 to 52 with
    // the wind, so one sound gives way to the next without a silent gap.
    AddSound(root, "Woods", Storey(seaLevel + 0.3f, 52), 0.6f, birds, insects);
    AddSound(root, "Heights", Storey(34, 300), 0.6f, wind, wind);
}

} // namespace Tolvan
