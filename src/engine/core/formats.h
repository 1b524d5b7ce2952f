// Numbers and times as the player reads them. A float counts with its seven significant digits, and halves round away
// from zero, as on paper: 2.675 is "2.68" although the nearest float is a little less.
#pragma once

#include <string>

namespace Tolvan {

// "N0": 1234.5 is "1,235".
std::string FormatWhole(float value);

// "0.##": 12.5 is "12.5".
std::string FormatUpToTwoDecimals(float value);

// "0.00": 12.5 is "12.50".
std::string FormatTwoDecimals(float value);

// As many digits as it takes, up to seven: 115 is "115" and 0.1 + 0.2 is "0.3".
std::string FormatNumber(float value);

// "hh:mm:ss", without whole days or parts of a second. A time that has run out is "00:00:00".
std::string FormatCountdown(double seconds);

} // namespace Tolvan
