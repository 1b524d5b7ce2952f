/*
 * Makes placed objects, numbers them, lists them for saving and forgets them again. New and
 * restored objects are built the same way and then part: a new one takes the next free number and
 * gains a saved entry, a restored one keeps the number of its entry. The model holds the shared
 * state, the live objects by kind and the saved entries, while the controller changes both,
 * reached through the model's events and a callback. Deletion arrives through the object's own
 * OnPredelete.
 */
#include "game/world/objects/world_objects.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/framework/models_holder.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/saving/save_system.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tolvan {
namespace {

WorldObjectsModel& Model() {
    return *Models().worldObjectsModel;
}

} // namespace

// Meant for one call per object, since the number is added to the key already there: a base of
// Chest with 7 becomes Chest7, and a second call would lengthen it again.
void WorldObject::Initialize(std::int32_t postfix) {
    saveKeyPostfix = postfix;
    for (const Ref<Saver>& saver : savers) {
        if (!saver) continue;
        saver->key = saver->Key() + std::to_string(postfix);
        // The key must be complete by now, or the saver would look under the base that all copies
        // share.
        saver->Restore();
        saver->SetEnabled(true);
    }
    for (const Ref<MyInventorySaver>& saver : inventorySavers) {
        if (!saver) continue;
        saver->key = saver->Key() + std::to_string(postfix);
        // No Restore here, unlike above: switching these on is what lets them load, so the key has
        // to be set first.
        saver->SetEnabled(true);
    }
}

void WorldObject::DelelteWorldObject(bool destroy) {
    // The flag is set before the event is raised, so a listener that calls back into this method
    // can't raise it twice. A later call that asks for destruction still destroys the node.
    if (!std::exchange(deleted, true)) OnPredelete.Raise(*this);
    if (destroy) GetNode().Destroy();
}

WorldObject* WorldObjectsModel::CreateWorldObject(WorldObjectID id, Vec3 position, Quat rotation) const {
    return OnCreateWorldObject ? OnCreateWorldObject(id, position, rotation) : nullptr;
}

void WorldObjectsController::Enabled() {
    subscriptions.Add(Model().OnApplyData, this, &WorldObjectsController::RestoreWorldObjects);
    subscriptions.Add(Model().OnRegisterCreatedWorldObject, this, &WorldObjectsController::RegisterCreatedWorldObject);
    Model().OnCreateWorldObject = [this](WorldObjectID id, Vec3 position, Quat rotation) {
        return CreateWorldObject(id, position, rotation);
    };
}

void WorldObjectsController::Disabled() {
    subscriptions.Clear();
    // The callback holds this controller's address and isn't among the subscriptions, so it has to
    // be dropped by hand. CreateWorldObject on the model then returns null.
    Model().OnCreateWorldObject = nullptr;
}

WorldObject* WorldObjectsController::CreateWorldObject(WorldObjectID id, Vec3 position, Quat rotation) {
    WorldObject* made = InstantiateWorldObject(id, position, rotation);
    if (made) InitalizeCreatedWorldObject(*made);
    return made;
}

WorldObject* WorldObjectsController::InstantiateWorldObject(WorldObjectID id, Vec3 position, Quat rotation) {
    const Template* recipe = Model().GetWorldObjectsProvider()[id];
    Node* holder = Model().WorldObjectsHolder();
    if (!recipe || !holder) {
        Log::Error("Error: there is no prefab in provider for world object with id: {}", EnumName(id));
        return nullptr;
    }
    Node& made = holder->Build(*recipe, EnumName(id));
    made.SetPosition(position);
    made.SetRotation(rotation);
    made.SetActive(true);
    auto* worldObject = made.Get<WorldObject>();
    if (!worldObject) {
        Log::Error("the template of {} has no WorldObject", EnumName(id));
        made.Destroy();
        return nullptr;
    }
    // The object joins the live list before it has its number; both callers initialize it straight
    // afterwards.
    AddActiveWorldObject(*worldObject);
    return worldObject;
}

// Counted on from the last, past any that a saved object still has: a damaged saved game's count can lag behind
// them, or stand at the largest number, after which the count begins again at the lowest free one.
std::int32_t WorldObjectsController::NextSaveKeyPostfix() {
    const std::vector<WorldObjectSaveData>& saved = Model().WorldObjectSaveDatas();
    std::int32_t next = Model().SaveKeyPostfix();
    // With a count of 7 and a saved entry numbered 8, the first pass gives 8, which is taken, and
    // the second gives 9. The limit is tested before adding, so the signed number can't overflow.
    do next = next < std::numeric_limits<std::int32_t>::max() ? next + 1 : 1;
    while (std::ranges::find(saved, next, &WorldObjectSaveData::saveKeyPostfix) != saved.end());
    return next;
}

void WorldObjectsController::InitalizeCreatedWorldObject(WorldObject& worldObject) {
    // Stored first, because the savers' keys and the saved entry below both read the number back
    // from the model.
    Model().SetSaveKeyPostfix(NextSaveKeyPostfix());
    worldObject.Initialize(Model().SaveKeyPostfix());
    Model().WorldObjectSaveDatas().push_back({worldObject.GetWorldObjectID(), Model().SaveKeyPostfix()});
    // Told last, so that listeners find the object keyed, live and listed.
    Model().WorldObjectCreated(worldObject);
}

void WorldObjectsController::RestoreWorldObjects() {
    // An entry twice over, which only a damaged file holds, would make two objects of one record.
    std::vector<WorldObjectSaveData>& entries = Model().WorldObjectSaveDatas();
    // Each entry is sought among those before it, so the first of equals stays and the order
    // holds: (7, 3), (7, 3), (7, 4) loses its second.
    for (auto entry = entries.begin(); entry != entries.end();)
        entry = std::ranges::find(entries.begin(), entry, *entry) != entry ? entries.erase(entry) : std::next(entry);
    // A copy, since restoring may not change the list, but a listener might.
    const std::vector<WorldObjectSaveData> saved = entries;
    for (const WorldObjectSaveData& entry : saved) RestoreWorldObject(entry.id, entry.saveKeyPostfix);
}

void WorldObjectsController::RestoreWorldObject(WorldObjectID id, std::int32_t saveKeyPostfix) {
    // Built at the origin, since an entry holds only kind and number; a position saver on the
    // object moves it when its record is applied. If nothing can be built, the entry stays in the
    // list.
    if (WorldObject* made = InstantiateWorldObject(id, Vec3{0}, noRotation))
        InitalizeRestoredWorldObject(*made, saveKeyPostfix);
}

void WorldObjectsController::InitalizeRestoredWorldObject(WorldObject& worldObject, std::int32_t saveKeyPostfix) {
    worldObject.Initialize(saveKeyPostfix);
    Model().WorldObjectRestored(worldObject);
}

// For an object that was built elsewhere: it skips the building, but is numbered and listed like
// any new one.
void WorldObjectsController::RegisterCreatedWorldObject(WorldObject& worldObject) {
    AddActiveWorldObject(worldObject);
    InitalizeCreatedWorldObject(worldObject);
}

void WorldObjectsController::AddActiveWorldObject(WorldObject& worldObject) {
    Model().ActiveWorldObjects()[worldObject.GetWorldObjectID()].emplace_back(worldObject);
    subscriptions.Add(worldObject.OnPredelete, this, &WorldObjectsController::OnPredeleteWorldObject);
}

void WorldObjectsController::OnPredeleteWorldObject(WorldObject& worldObject) {
    // Looked up with find, since indexing would add an empty list for a kind that has none.
    auto& active = Model().ActiveWorldObjects();
    if (const auto kind = active.find(worldObject.GetWorldObjectID()); kind != active.end())
        std::erase_if(kind->second, [&](const Ref<WorldObject>& live) { return live.Get() == &worldObject; });
    auto& saved = Model().WorldObjectSaveDatas();
    const WorldObjectSaveData entry{worldObject.GetWorldObjectID(), worldObject.SaveKeyPostfix()};
    if (const auto found = std::ranges::find(saved, entry); found != saved.end()) saved.erase(found);
    // Its inventories' records go with the rest, and none of its savers is asked again, even while its pieces fall.
    for (const Ref<Saver>& saver : worldObject.Savers()) {
        if (!saver) continue;
        // The key already carries the object's number, so the records of other objects of its kind
        // are left alone.
        SaveSystem::Instance().DeleteRecord(saver->Key());
        saver->SetEnabled(false);
    }
    for (const Ref<MyInventorySaver>& saver : worldObject.inventorySavers) {
        if (!saver) continue;
        SaveSystem::Instance().DeleteRecord(saver->Key());
        saver->SetEnabled(false);
    }
    // By now the object is gone from both lists, but its node still stands, since
    // DelelteWorldObject destroys it only after the event.
    Model().PredeleteWorldObject(worldObject);
}

void WorldObjectPositionSever::UpdateRecord() {
    data.position = GetNode().Position();
    data.rotation = ToEuler(GetNode().Rotation());
}

void WorldObjectPositionSever::ApplyRecord() {
    const Vec3 difference = data.position - Vec3{0};
    // The limit applies to the squared distance, so a position within about 0.00001 of the origin
    // counts as none, and the rotation saved with it is passed over too.
    if (glm::dot(difference, difference) < 9.99999944e-11f) return;
    GetNode().SetPosition(data.position);
    GetNode().SetRotation(FromEuler(data.rotation));
}

} // namespace Tolvan
