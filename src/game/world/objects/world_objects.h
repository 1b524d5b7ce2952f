// Objects that the player puts into the world and that must come back with a saved game: each has a kind and a number
// of its own, which its savers append to their keys, and one saver keeps the list of (kind, number) to make again.
#pragma once

#include "engine/core/node.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/provider.h"
#include "kits/saving/record_saver.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Tolvan {

class MyInventorySaver;

// Saved as numbers: never renumber one.
enum class WorldObjectID : std::int32_t {
    PickupBag = 0,
    Furnace = 1,
    Campfire = 2,
    TanningRack = 3,
    DryingRack = 4,
    Workbanch = 5,
    WaterCollector = 6,
    Chest = 7,
    Loom = 8,
    Fire = 9,
    AlchemyTable = 10,
    Foundation = 11,
    Stairs = 12,
    Wall = 13,
    WallDoor = 14,
    WallWindow = 15,
    SlopedWallL = 16,
    SlopedWallR = 17,
    Floor = 18,
    Ceilinig = 19,
    Railing = 20,
    Roof = 21,
    SleepingBag = 22,
    Bad = 23,
    GardenBed = 24,
};

struct WorldObjectSaveData {
    WorldObjectID id = WorldObjectID::PickupBag;
    std::int32_t saveKeyPostfix = 0;

    bool operator==(const WorldObjectSaveData&) const = default;
    void Fields(auto& field) {
        field("id", id);
        field("saveKeyPostfix", saveKeyPostfix);
    }
};

// On the root of every template that the player can put into the world.
class WorldObject final : public Component, public Cloneable {
public:
    WorldObjectID worldObjectID = WorldObjectID::PickupBag;
    // The template may carry them switched off, so that a preview or a copy not yet keyed is never saved.
    std::vector<Ref<Saver>> savers;
    // The template carries them switched off, so that they load only once they have their own keys.
    std::vector<Ref<MyInventorySaver>> inventorySavers;

    WorldObjectID GetWorldObjectID() const { return worldObjectID; }
    const std::vector<Ref<Saver>>& Savers() const { return savers; }
    std::int32_t SaveKeyPostfix() const { return saveKeyPostfix; }

    // Gives every saver its own key and loads what the saved game holds under it.
    void Initialize(std::int32_t postfix);
    // Destroys the object too when asked; otherwise whoever removes it disposes of it. It is told of, and forgotten,
    // once, however many ways it comes to an end.
    void DelelteWorldObject(bool destroy);
    bool IsDeleted() const { return deleted; }

    Event<WorldObject&> OnPredelete;

private:
    std::int32_t saveKeyPostfix = 0;
    bool deleted = false;
};

// For each kind, the template that makes it.
using WorldObjectsProvider = ProviderSOBase<WorldObjectID, Template>;

struct WorldObjectsData {
    // The last number handed out: numbers are never used twice.
    std::int32_t saveKeyPostfix = 0;
    // In the order of placing.
    std::vector<WorldObjectSaveData> worldObjectSaveDatas;

    void Fields(auto& field) {
        field("saveKeyPostfix", saveKeyPostfix);
        field("worldObjectSaveDatas", worldObjectSaveDatas);
    }
};

class WorldObjectsModel final : public RecordSaver<WorldObjectsData> {
public:
    WorldObjectsProvider worldObjectsProvider;
    Ref<Node> worldObjectsHolder;

    const WorldObjectsProvider& GetWorldObjectsProvider() const { return worldObjectsProvider; }
    Node* WorldObjectsHolder() const { return worldObjectsHolder.Get(); }
    std::int32_t SaveKeyPostfix() const { return data.saveKeyPostfix; }
    void SetSaveKeyPostfix(std::int32_t value) { data.saveKeyPostfix = value; }
    std::vector<WorldObjectSaveData>& WorldObjectSaveDatas() { return data.worldObjectSaveDatas; }
    std::map<WorldObjectID, std::vector<Ref<WorldObject>>>& ActiveWorldObjects() { return activeWorldObjects; }

    // None while no controller serves it.
    WorldObject* CreateWorldObject(WorldObjectID id, Vec3 position, Quat rotation) const;
    void RegisterCreatedWorldObject(WorldObject& worldObject) const { OnRegisterCreatedWorldObject.Raise(worldObject); }
    void WorldObjectCreated(WorldObject& worldObject) const { OnWorldObjectCreated.Raise(worldObject); }
    void WorldObjectRestored(WorldObject& worldObject) const { OnWorldObjectRestored.Raise(worldObject); }
    void PredeleteWorldObject(WorldObject& worldObject) const { OnPredeleteWorldObject.Raise(worldObject); }

    std::function<WorldObject*(WorldObjectID, Vec3, Quat)> OnCreateWorldObject;
    Event<WorldObject&> OnRegisterCreatedWorldObject;
    Event<WorldObject&> OnWorldObjectCreated;
    Event<WorldObject&> OnWorldObjectRestored;
    Event<> OnApplyData;
    Event<WorldObject&> OnPredeleteWorldObject;

private:
    void ApplyRecord() override { OnApplyData.Raise(); }

    std::map<WorldObjectID, std::vector<Ref<WorldObject>>> activeWorldObjects;
};

// Makes, keys, restores and forgets the placed objects for the model. It must be on before the savers load.
class WorldObjectsController final : public ControllerBase {
public:
    WorldObject* CreateWorldObject(WorldObjectID id, Vec3 position, Quat rotation);

private:
    void Enabled() override;
    void Disabled() override;

    WorldObject* InstantiateWorldObject(WorldObjectID id, Vec3 position, Quat rotation);
    void InitalizeCreatedWorldObject(WorldObject& worldObject);
    static std::int32_t NextSaveKeyPostfix();
    void RestoreWorldObjects();
    void RestoreWorldObject(WorldObjectID id, std::int32_t saveKeyPostfix);
    void InitalizeRestoredWorldObject(WorldObject& worldObject, std::int32_t saveKeyPostfix);
    void RegisterCreatedWorldObject(WorldObject& worldObject);
    void AddActiveWorldObject(WorldObject& worldObject);
    void OnPredeleteWorldObject(WorldObject& worldObject);

    Subscriptions subscriptions;
};

struct WorldObjectPositionData {
    Vec3 position{0};
    // Euler angles in degrees.
    Vec3 rotation{0};

    void Fields(auto& field) {
        field("position", position);
        field("rotation", rotation);
    }
};

// Where a placed object stands. A record at the origin counts as none, since restored objects start there.
class WorldObjectPositionSever final : public RecordSaver<WorldObjectPositionData>, public Cloneable {
    void UpdateRecord() override;
    void ApplyRecord() override;
};

} // namespace Tolvan
