// The usual saver: its state is a plain struct that lists its fields (see engine/core/record.h).
#pragma once

#include "engine/core/record.h"
#include "kits/saving/saver.h"

namespace Tolvan {

template <class Record>
class RecordSaver : public Saver {
public:
    using Data = Record;

    // Public so that a scene can give other starting values; the rules go through the subclass.
    Data data;

    std::string RecordData() override {
        UpdateRecord();
        return Serialize(data);
    }

    void ApplyData(std::string_view text) override {
        if (ReplaceRecord(text)) ApplyRecord();
    }

protected:
    // Copies live state that is kept elsewhere into `data`.
    virtual void UpdateRecord() {}

    // Redoes what depends on `data`, and raises the change events.
    virtual void ApplyRecord() {}

    // False, with nothing changed, for text that is empty or unreadable.
    bool ReplaceRecord(std::string_view text) {
        std::optional<Data> read = Deserialize<Data>(text);
        if (read) data = std::move(*read);
        return read.has_value();
    }
};

// For a saver whose defaults need applying too: it applies the record that it holds even if none replaced it.
template <class Record>
class AlwaysAppliedSaver : public RecordSaver<Record> {
public:
    void ApplyData(std::string_view text) override {
        this->ReplaceRecord(text);
        this->ApplyRecord();
    }
};

} // namespace Tolvan
