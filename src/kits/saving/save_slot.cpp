#include "kits/saving/save_slot.h"

#include "engine/core/data_folder.h"
#include "engine/core/json.h"

#include <fmt/format.h>

namespace Tolvan {

SaveSlot::SaveSlot(int number) : path(DataFolder::PathOf(fmt::format("slot-{}.json", number))), file(path) {}

SavedRecords SaveSlot::Load() {
    SavedRecords records;
    file.Load([&](std::string_view text) {
        const Json slot = Json::Parse(text).value_or(Json{});
        const double slotVersion = slot["version"].AsNumber().value_or(0);
        if (slotVersion > version)
            throw StartupError(
                fmt::format("{} was saved by a newer version of the game, and has been left as it is", path.string()));

        const auto* entries = slot["records"].As<Json::Members>();
        if (slotVersion != version || !entries) return false;
        // A record that is not text is unreadable by itself, and no reason to give up the others.
        for (const auto& [key, value] : *entries)
            if (const auto* record = value.As<std::string>()) records.emplace(key, *record);
        return true;
    });
    return records;
}

bool SaveSlot::Write(const SavedRecords& records) {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("version");
    writer.Integer(version);
    writer.Key("records");
    writer.BeginObject();
    for (const auto& [key, record] : records) {
        writer.Key(key);
        writer.String(record);
    }
    writer.EndObject();
    writer.EndObject();
    return file.Write(writer.Text());
}

} // namespace Tolvan
