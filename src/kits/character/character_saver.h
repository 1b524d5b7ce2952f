// Keeps where the character stands and which way it faces.
#pragma once

#include "kits/character/character_locomotion.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct CharacterData {
    // No place at all, so that a record without one moves nobody to the origin.
    Vec3 position{std::numeric_limits<float>::quiet_NaN()};
    float heading = 0;

    void Fields(auto& field) {
        field("position", position);
        field("heading", heading);
    }
};

class CharacterSaver : public RecordSaver<CharacterData> {
public:
    Ref<CharacterLocomotion> character;
    // A saved position outside it is ignored.
    Bounds world;

private:
    void UpdateRecord() override { data = {character->GetNode().Position(), character->Heading()}; }

    void ApplyRecord() override {
        if (world.Overlaps({data.position, data.position}))
            character->SetPositionAndRotation(data.position, FromEuler({0, data.heading, 0}));
    }
};

} // namespace Tolvan
