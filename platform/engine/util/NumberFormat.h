// Number to text, culture aware, with the format codes composite formatting accepts:
//   ""/G[n]  general: 15 significant digits for double, 7 for float, every digit for integers;
//            scientific ("1E+20", "1E-05") when the exponent is below -4 or reaches the precision.
//            A larger n is honoured up to 17 digits for double and 9 for float, rounded from the
//            value's exact decimal expansion ("G17" of 0.1 + 0.2 is "0.30000000000000004")
//   F[n]     fixed, n decimals (default 2)      N[n]  fixed with group separators (default 2)
//   D[n]     integer, at least n digits         R     shortest text that reads back the same
//   custom   0 (digit or zero), # (digit if any), . (decimal point), , between digits (groups),
//            % (times 100), 'quoted' or \escaped literals.
// Rounding works on the decimal digits and sends ties away from zero ("{0:0}" of 2.5 is "3", of -2.5
// is "-3"); only explicit rounding calls (Numbers::RoundHalfToEven) go to even.
// A literal between digit placeholders is written after the number.
#pragma once

#include "engine/util/Culture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class NumberFormat {
public:
    static void AppendSigned(std::string& out, int64_t value, std::string_view format,
                             const Culture& culture);
    static void AppendUnsigned(std::string& out, uint64_t value, std::string_view format,
                               const Culture& culture);
    static void AppendDouble(std::string& out, double value, std::string_view format, const Culture& culture);
    static void AppendFloat(std::string& out, float value, std::string_view format, const Culture& culture);
};

} // namespace Engine
