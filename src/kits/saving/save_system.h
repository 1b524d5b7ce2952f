// Holds the saved game: loaded once at start, refreshed from the live savers at every save. The records of savers that
// are not loaded stay as they are. It also saves when the game quits or goes to the background.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "kits/saving/save_slot.h"

#include <map>

namespace Tolvan {

class Saver;

class SaveSystem : public Object, public Service<SaveSystem> {
public:
    // Throws StartupError for a slot that a newer game wrote.
    explicit SaveSystem(int slotNumber);

    // False, with an error line, if the slot could not be written; the next save tries again.
    bool SaveToSlot(int slotNumber);

    // Empty if there is none.
    std::string GetRecord(std::string_view key) const;
    void DeleteRecord(std::string_view key);

private:
    friend class Saver;

    void Register(Saver& saver);
    void Unregister(const Saver& saver);
    SaveSlot& Slot(int number) { return slots.try_emplace(number, number).first->second; }

    std::map<int, SaveSlot> slots;
    SavedRecords records;
    std::map<ObjectId, Ref<Saver>> savers;
};

} // namespace Tolvan
