// Every named member of an enumeration but None, in order, read from the same names as EnumName.
#pragma once

#include "engine/core/enum_names.h"

#include <vector>

namespace Tolvan {

template <class Enum>
std::vector<Enum> EnumMembers() {
    std::vector<Enum> members;
    const auto& names = Detail::memberNames<Enum>;
    for (std::size_t number = 1; number < names.size(); ++number)
        if (!names[number].empty()) members.push_back(static_cast<Enum>(number));
    return members;
}

} // namespace Tolvan
