// The broken pieces that a destroyed object shows for a few seconds, for its authored events.
#pragma once

#include "engine/core/node.h"

#include <vector>

namespace Tolvan {

// One copy of the whole broken object, where this one stands.
class PartsSpawner final : public Component, public Cloneable {
public:
    Template partsTemplate;
    float partsLifetime = 5;
    Ref<Node> parts;

    void SpawnParts();
};

struct DestroyedPartSettings {
    Template partTemplate;
    // In the parts parent's space; the angles in degrees.
    Vec3 position{};
    Vec3 rotation{};
};

// Each piece placed by hand, and all taken away together.
class DestroyedObjectParts final : public Component, public Cloneable {
public:
    std::vector<DestroyedPartSettings> partsSettings;
    Ref<Node> partsParent;
    float disablePartsDelay = 0;

    const std::vector<Ref<Node>>& Parts() const { return parts; }

    void PlaceParts();

private:
    void Disabled() override;

    Routine RemoveAfterDelay();
    void RemoveParts();

    std::vector<Ref<Node>> parts;
    RoutineHandle removal;
};

} // namespace Tolvan
