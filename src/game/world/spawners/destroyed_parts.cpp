/*
 * Builds broken pieces from templates and removes them after a delay. PartsSpawner gives its
 * single node a lifetime, while DestroyedObjectParts lists its pieces and clears them by one
 * routine, or at once when disabled.
 */
#include "game/world/spawners/destroyed_parts.h"

namespace Tolvan {

void PartsSpawner::SpawnParts() {
    if (!partsTemplate) return;
    Node& made = GetNode().Build(partsTemplate, "Parts");
    made.SetActive(true);
    made.DestroyAfter(partsLifetime);
    parts = &made;
}

void DestroyedObjectParts::PlaceParts() {
    if (!partsParent) return;
    for (const DestroyedPartSettings& setting : partsSettings) {
        if (!setting.partTemplate) continue;
        Node& made = partsParent->Build(setting.partTemplate, "Part");
        made.SetLocalPosition(setting.position);
        made.SetLocalRotation(FromEuler(setting.rotation));
        made.SetActive(true);
        parts.emplace_back(&made);
    }
    // A second call adds to the list and restarts the delay, so the earlier pieces stay until the
    // later ones go.
    removal.Stop();
    removal = StartRoutine(RemoveAfterDelay());
}

void DestroyedObjectParts::Disabled() {
    // The stopped routine can no longer remove the pieces, so they are removed here.
    StopAllRoutines();
    RemoveParts();
}

Routine DestroyedObjectParts::RemoveAfterDelay() {
    co_await Seconds(disablePartsDelay);
    RemoveParts();
}

void DestroyedObjectParts::RemoveParts() {
    for (const Ref<Node>& part : parts) {
        if (part) part->Destroy();
    }
    parts.clear();
}

} // namespace Tolvan
