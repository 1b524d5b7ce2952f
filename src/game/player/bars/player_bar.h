// What the player's five bars share: a saved value, under a maximum that equipment and talents can raise.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

#include <algorithm>

namespace Tolvan {

struct BarEvents {
    Event<> OnChanged;
};

// `stored` is the record's one field, and `Events` the base that brings OnChanged.
template <class Record, float Record::* stored, class Events = BarEvents>
class PlayerBar : public RecordSaver<Record>, public Events {
public:
    float Value() const { return this->data.*stored; }
    float Maximum() const { return BaseMaximum() + equipmentBonus + playerAttributesBonus; }
    bool IsFull() const { return Value() == Maximum(); }
    bool IsZero() const { return Value() == 0; }

    virtual void SetValue(float value) {
        if (value == Value()) return;
        Store(value);
        this->OnChanged.Raise();
    }

    float EquipmentBonus() const { return equipmentBonus; }
    void SetEquipmentBonus(float value) { SetBonus(equipmentBonus, value); }
    float PlayerAttributesBonus() const { return playerAttributesBonus; }
    void SetPlayerAttributesBonus(float value) { SetBonus(playerAttributesBonus, value); }

protected:
    void Store(float value) { this->data.*stored = std::max(0.0f, std::min(value, Maximum())); }

private:
    virtual float BaseMaximum() const = 0;

    // A value above the maximum stays, since the bonuses that allow it may come later.
    void ApplyRecord() override {
        this->data.*stored = std::max(0.0f, Value());
        this->OnChanged.Raise();
    }

    void SetBonus(float& bonus, float value) {
        if (value == bonus) return;
        const bool lowered = value < std::exchange(bonus, value);
        if (lowered && Value() > Maximum()) SetValue(Maximum());
        this->OnChanged.Raise();
    }

    float equipmentBonus = 0;
    float playerAttributesBonus = 0;
};

} // namespace Tolvan
