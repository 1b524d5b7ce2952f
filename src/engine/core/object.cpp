/*
 * Gives each Object a slot in a shared table and an id with the slot's generation; Find succeeds
 * only while the two agree. A CloneScope reserves ids for copies ahead, and the copy constructor
 * claims them.
 */
#include "engine/core/object.h"

#include "engine/core/failure.h"

namespace Tolvan {

Object::Object() : id(TakeId()) {
    slots[id.slot].object = this;
}

Object::Object(const Object& original) {
    const CloneScope* scope = CloneScope::open;
    id = scope && scope->copies.contains(&original) ? scope->copies.at(&original) : TakeId();
    slots[id.slot].object = this;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // Runs early and again from the destructor; without this check the slot would be freed twice.
    if (!Exists()) return;
    slots[id.slot] = {nullptr, id.generation + 1};
    freeSlots.push_back(id.slot);
}

ObjectId Object::TakeId() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

CloneScope::CloneScope() {
    Require(open == nullptr, "a copy constructor must not clone");
    open = this;
}

CloneScope::~CloneScope() {
    open = nullptr;
}

void CloneScope::Include(const Object& original) {
    copies.emplace(&original, Object::TakeId());
}

ObjectId CloneScope::CopyOf(ObjectId id) const {
    const Object* original = Object::Find(id);
    if (const auto copy = copies.find(original); copy != copies.end()) return copy->second;
    // Refs out of the clone stay as they are, unless their object is not shared with clones.
    return original && !original->IsSharedWithClones() ? ObjectId{} : id;
}

} // namespace Tolvan
