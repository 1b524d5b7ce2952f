// A JSON file of content. Whatever is wrong with it throws a StartupError that names the file and the entry.
#pragma once

#include "engine/core/json.h"

#include <filesystem>

namespace Tolvan {

class AuthoredFile {
public:
    explicit AuthoredFile(std::filesystem::path file);

    const Json& Root() const { return root; }

    // The value, which must be a T: a std::string, a Json::List and so on.
    template <class T>
    const T& Expect(const Json& value, std::string_view entry) const {
        const T* typed = value.As<T>();
        if (!typed) Refuse(entry, value.As<std::monostate>() ? "is missing" : "is of the wrong type");
        return *typed;
    }

    [[noreturn]] void Refuse(std::string_view entry, std::string_view problem) const;

private:
    std::filesystem::path path;
    Json root;
};

} // namespace Tolvan
