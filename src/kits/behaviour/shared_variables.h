// Values that the tasks of one tree share by name, and the task fields that read and write them.
#pragma once

#include "engine/core/failure.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvan {

class SharedVariableBase {
public:
    explicit SharedVariableBase(std::string variableName) : name(std::move(variableName)) {}
    SharedVariableBase(const SharedVariableBase&) = delete;
    SharedVariableBase& operator=(const SharedVariableBase&) = delete;
    virtual ~SharedVariableBase() = default;

    const std::string& Name() const { return name; }

private:
    std::string name;
};

// Objects are held as Refs, so that a variable reads as empty once what it named is gone.
template <class T>
class SharedVariable final : public SharedVariableBase {
public:
    SharedVariable(std::string variableName, T initial)
        : SharedVariableBase(std::move(variableName)), value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

private:
    T value;
};

class SharedVariables {
public:
    // Each name once.
    template <class T>
    SharedVariable<T>& Add(std::string name, T initial = {}) {
        Require(Find(name) == nullptr, "two shared variables have the same name");
        auto variable = std::make_unique<SharedVariable<T>>(std::move(name), std::move(initial));
        auto& added = *variable;
        all.push_back(std::move(variable));
        return added;
    }

    // None when there is no such name, or when the variable there holds another type.
    template <class T>
    SharedVariable<T>* Find(std::string_view name) const {
        return dynamic_cast<SharedVariable<T>*>(Find(name));
    }

    SharedVariableBase* Find(std::string_view name) const {
        for (const auto& variable : all)
            if (variable->Name() == name) return variable.get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<SharedVariableBase>> all;
};

// A task's field: a value of its own, or bound to a variable of its tree, which then outlives the task.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T initial) : own(std::move(initial)) {}
    Shared(SharedVariable<T>& variable) : bound(&variable) {}

    void Bind(SharedVariable<T>& variable) { bound = &variable; }
    bool IsBound() const { return bound != nullptr; }

    const T& Value() const { return bound ? bound->Value() : own; }
    void SetValue(T newValue) {
        if (bound)
            bound->SetValue(std::move(newValue));
        else
            own = std::move(newValue);
    }

private:
    T own{};
    SharedVariable<T>* bound = nullptr;
};

} // namespace Tolvan
