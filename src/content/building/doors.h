// The door that hangs in a doorway: a plank leaf on its hinge at one side of the opening, a zone about the doorway
// that opens it as the player comes near, and its creak.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/node.h"
#include "engine/render/mesh.h"

namespace Tolvan {

// What every door shares, made once.
struct DoorLook {
    // The opening that the leaf fills, in the wall's own space: its width, and its height from the wall's foot.
    float width = 1;
    float height = 2;
    MeshPtr leaf;
    AudioClip creak;
};

DoorLook MakeDoorLook(float openingWidth, float openingHeight);

// Hangs a door in the doorway of the wall on the node, which carries its building piece.
void AddDoor(Node& wall, const DoorLook& look);

} // namespace Tolvan
