// An authored table that is only read once it is made.
#pragma once

#include <initializer_list>
#include <map>
#include <utility>

namespace Tolvan {

template <class Key, class Value>
class ProviderSOBase {
public:
    using ProviderDictionary = std::map<Key, Value>;

    ProviderSOBase() = default;
    ProviderSOBase(std::initializer_list<typename ProviderDictionary::value_type> entries) : datas(entries) {}
    explicit ProviderSOBase(ProviderDictionary entries) : datas(std::move(entries)) {}

    const ProviderDictionary& Datas() const { return datas; }

    // None for an absent key.
    const Value* operator[](const Key& key) const {
        const auto entry = datas.find(key);
        return entry == datas.end() ? nullptr : &entry->second;
    }

private:
    ProviderDictionary datas;
};

} // namespace Tolvan
