// A weak handle that reads as empty once its target is destroyed. Whatever is kept beyond a call and not owned is one.
#pragma once

#include "engine/core/failure.h"
#include "engine/core/object.h"

#include <type_traits>

namespace Tolvan {

// T is an Object, or an interface that Objects implement. Holding a Ref needs only a declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : id(IdOf(target)) {}
    Ref(T& target) : id(IdOf(&target)) {}
    Ref(const Ref& other) : id(CloneScope::Translate(other.id)) {}
    Ref& operator=(const Ref&) = default;

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : id(other.Id()) {}

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(Object::Find(id));
        else
            return dynamic_cast<T*>(Object::Find(id));
    }

    T& operator*() const {
        T* target = Get();
        Require(target != nullptr, "an empty Ref was used");
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Find(id) != nullptr; }

    // All empty Refs are equal. For a key that stays the same when the target goes, use Id().
    friend bool operator==(const Ref& a, const Ref& b) { return Object::Find(a.id) == Object::Find(b.id); }

    ObjectId Id() const { return id; }

private:
    static ObjectId IdOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target)->Id();
        else
            return dynamic_cast<const Object&>(*target).Id();
    }

    ObjectId id;
};

} // namespace Tolvan
