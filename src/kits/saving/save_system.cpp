#include "kits/saving/save_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "kits/saving/saver.h"

namespace Tolvan {

SaveSystem::SaveSystem(int slotNumber) : records(Slot(slotNumber).Load()) {
    Engine::Instance().OnQuit.Add(this, [this, slotNumber] { SaveToSlot(slotNumber); });
    Engine::Instance().OnBackgroundChanged.Add(this, [this, slotNumber](bool inBackground) {
        if (inBackground) SaveToSlot(slotNumber);
    });
}

bool SaveSystem::SaveToSlot(int slotNumber) {
    SavedRecords fresh;
    for (const auto& [id, saver] : savers)
        if (!saver->AwaitsRestore() && !fresh.emplace(saver->Key(), saver->RecordData()).second)
            Log::Error("two savers share the key {}, and only one of them is saved", saver->Key());
    fresh.merge(records);
    records = std::move(fresh);

    Preferences::Instance().Flush();
    return Slot(slotNumber).Write(records);
}

std::string SaveSystem::GetRecord(std::string_view key) const {
    const auto record = records.find(key);
    return record == records.end() ? std::string{} : record->second;
}

void SaveSystem::DeleteRecord(std::string_view key) {
    if (const auto record = records.find(key); record != records.end()) records.erase(record);
}

void SaveSystem::Register(Saver& saver) {
    savers.emplace(saver.Id(), saver);
}

void SaveSystem::Unregister(const Saver& saver) {
    savers.erase(saver.Id());
}

} // namespace Tolvan
