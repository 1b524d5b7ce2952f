// The island as data. It is made once in a run, the same on every machine, and its scene is built from it whenever the
// player comes up into the open.
#pragma once

#include "content/island/ambience.h"
#include "content/island/props.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/render/terrain.h"

namespace Tolvan {

class Island {
public:
    // Spreads the work over about twenty frames. Nothing below may be asked for until it has ended.
    Routine Prepare();
    bool IsPrepared() const { return terrain != nullptr; }

    const std::shared_ptr<const HeightField>& Ground() const { return ground; }
    const std::shared_ptr<const TerrainData>& Surface() const { return terrain; }

    // The landmarks, and then what is scattered. The order never changes, so a saved game can go by it.
    std::span<const Placement> Placements() const { return placements; }
    const Prop& PropOf(const Placement& placement) const {
        return props[static_cast<std::size_t>(placement.kind)][placement.variant];
    }

    const MeshPtr& Halo() const { return halo; }
    const MeshPtr& IdolEye() const { return idolEye; }
    const AudioClip& Crackle() const { return crackle; }
    const Ambience& Sounds() const { return *ambience; }

private:
    Routine MakeProps();

    std::shared_ptr<const HeightField> ground;
    std::shared_ptr<const TerrainData> terrain;
    std::vector<Placement> placements;
    // By kind, and then by variant.
    std::vector<std::vector<Prop>> props;
    MeshPtr halo;
    MeshPtr idolEye;
    AudioClip crackle;
    std::unique_ptr<const Ambience> ambience;
};

} // namespace Tolvan
