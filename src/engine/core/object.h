// The base of everything that can be pointed at by a Ref or own a listener.
#pragma once

#include <compare>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tolvan {

// Names one object, and no other after it. The default names none.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }

    // False from the moment of its destruction, even while its memory is still there.
    bool Exists() const { return Find(id) != nullptr; }

    static Object* Find(ObjectId wanted) {
        return wanted.slot < slots.size() && slots[wanted.slot].generation == wanted.generation
                   ? slots[wanted.slot].object
                   : nullptr;
    }

    static std::size_t ExistingCount() { return slots.size() - freeSlots.size(); }

protected:
    // Empties every Ref to this object, ahead of its destructor.
    void Expire();

private:
    friend class CloneScope;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    // Work under way (a routine, a tween) is the original's alone: in a clone, a Ref to it is empty.
    virtual bool IsSharedWithClones() const { return true; }

    static ObjectId TakeId();

    static constinit inline std::vector<Slot> slots;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    ObjectId id;
};

// While one is open, copying a Ref to an included object gives a Ref to that object's copy, made or yet to be made.
// This is how plain copy constructors produce a clone that points into itself.
class CloneScope {
public:
    CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    ~CloneScope();

    // Every included object must be copied once before the scope closes.
    void Include(const Object& original);

    static ObjectId Translate(ObjectId id) { return open ? open->CopyOf(id) : id; }

private:
    friend class Object;

    ObjectId CopyOf(ObjectId id) const;

    static inline CloneScope* open = nullptr;

    std::unordered_map<const Object*, ObjectId> copies;
};

} // namespace Tolvan
