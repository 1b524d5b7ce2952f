// The names of an enumeration's members, read from the compiler, so that no list of them has to be kept in step.
// Works for scoped enumerations whose members lie in 0 to 127.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tolvan {
namespace Detail {

template <auto value>
consteval std::string_view MemberName() {
    // Ends in "value = Colour::Red]" for a member, and in "value = (Colour)7]" for any other number.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class Enum>
inline constexpr auto memberNames = []<int... numbers>(std::integer_sequence<int, numbers...>) consteval {
    return std::array{MemberName<static_cast<Enum>(numbers)>()...};
}(std::make_integer_sequence<int, 128>{});

} // namespace Detail

// The member's name, or the decimal number when no member has that value.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::underlying_type_t<Enum>>(value);
    const auto& names = Detail::memberNames<Enum>;
    const bool named = static_cast<std::size_t>(number) < names.size() && !names[number].empty();
    return named ? std::string(names[number]) : std::to_string(number);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const auto& names = Detail::memberNames<Enum>;
    for (std::size_t number = 0; number < names.size() && !name.empty(); ++number)
        if (names[number] == name) return static_cast<Enum>(number);
    return std::nullopt;
}

} // namespace Tolvan
