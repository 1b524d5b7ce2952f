/*
 * Turns floats and seconds into text for display. RoundedToDecimals settles the rounding on
 * decimal digits, so the fmt calls after it only have to print the result.
 */
#include "engine/core/formats.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Tolvan {
namespace {

// Moves the point in the text, where that is exact, and only then rounds.
double RoundedToDecimals(float value, int decimals) {
    if (!std::isfinite(value)) return value;
    // With two decimals, 2.675f becomes "2.675000e+00", then "2.675000e2", which parses as exactly
    // 267.5. That rounds to 268, and the result is 2.68.
    const std::string scientific = fmt::format("{:.6e}", value);
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(mark + 1));
    const std::string shifted = fmt::format("{}e{}", scientific.substr(0, mark), exponent + decimals);
    double scaled = 0;
    std::from_chars(shifted.data(), shifted.data() + shifted.size(), scaled);
    const double rounded = std::round(scaled);
    return rounded == 0 ? 0 : rounded / std::pow(10.0, decimals); // Never "-0".
}

} // namespace

std::string FormatWhole(float value) {
    // A damaged saved game can hold a number that is none.
    if (!std::isfinite(value)) return "0";
    std::string text = fmt::format("{:.0f}", RoundedToDecimals(value, 0));
    // A minus sign is not a digit: "-123" must not become "-,123".
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Going from the right keeps the earlier positions valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string FormatUpToTwoDecimals(float value) {
    std::string text = FormatTwoDecimals(value);
    if (text.ends_with(".00"))
        text.resize(text.size() - 3);
    else if (text.ends_with('0'))
        text.pop_back();
    return text;
}

std::string FormatTwoDecimals(float value) {
    return fmt::format("{:.2f}", RoundedToDecimals(value, 2));
}

std::string FormatNumber(float value) {
    // Negative zero equals zero too, and would otherwise print as "-0".
    return fmt::format("{:.7g}", value == 0 ? 0.0f : value);
}

std::string FormatCountdown(double seconds) {
    // The remainder is taken before the cast, so a huge time cannot overflow the int. 90061
    // seconds leave 3661, shown as "01:01:01".
    const int left = seconds > 0 && std::isfinite(seconds) ? static_cast<int>(std::fmod(seconds, 24 * 3600)) : 0;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

} // namespace Tolvan
