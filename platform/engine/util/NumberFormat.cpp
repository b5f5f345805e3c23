// Decimal digit strings, their rounding, and the general, fixed, grouped and custom layouts.
#include "engine/util/NumberFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// value = 0.d1d2d3... x 10^point, without leading or trailing zeros; zero has no digits.
struct Decimal {
    // Stays set when rounding leaves no digits; AppendSign is what hides the sign of a zero.
    bool negative = false;
    std::string digits;
    // 123.45 is digits "12345" with point 3; 0.00123 is "123" with point -2.
    int point = 0;
    bool integral = false; // came from an integer type
};

// Keeps the form unique: the point doesn't move when zeros go, so 1200 is "12" with point 4. When
// no digit is left the point returns to 0, and IsZero can simply test for empty digits.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.point = 0;
    }
}

Decimal FromUnsigned(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.integral = true;
    if (magnitude != 0) {
        d.digits = std::to_string(magnitude);
        // Taken before stripping, while the digit count still equals the number of integer places.
        d.point = static_cast<int>(d.digits.size());
        StripTrailingZeros(d);
    }
    return d;
}

// Every digit a double can need: its exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 767;

// significantDigits == 0 asks for the shortest digits that read back as the same value, and
// kExactDigits for the value's exact decimal expansion.
Decimal FromFloating(double value, int significantDigits, bool asFloat) {
    Decimal d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return d;
    }
    // Holds 767 digits plus the decimal point and exponent with room to spare, so the conversion
    // result needs no error check.
    char buffer[kExactDigits + 32];
    std::to_chars_result result{};
    if (significantDigits > 0) {
        // Scientific precision counts the digits after the point, so 15 significant digits means
        // asking for 14.
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                               significantDigits - 1);
    } else if (asFloat) {
        // The shortest form depends on the type: 0.1f gives the single digit 1 as a float, but
        // 0.10000000149011612 as a double.
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                               std::chars_format::scientific);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    }
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a leading '-' but not '+', so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // 1.5e+00 becomes "15" with point 1.
    d.point = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps the digits before position `keep` (counted from the first digit), rounding ties away from zero.
void RoundAtDigit(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The first digit lies more than one place past the last kept place, so the value is under
    // half a unit and becomes zero: 0.004 to one decimal has keep -1. A keep of 0 must still go
    // on, since 0.6 to no decimals rounds up to 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // This digit alone decides, because whatever follows it can't change a rounding that sends
    // ties away from zero.
    const char dropped = d.digits[static_cast<size_t>(keep)];
    // Number text rounds a tie away from zero, as the platform's formatting does; only explicit
    // rounding calls (Numbers::RoundHalfToEven) go to even.
    const bool up = dropped >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines. For 9.99 to one decimal, "99" turns into "00", a 1 goes in front
        // and the point moves from 1 to 2, giving 10.
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    StripTrailingZeros(d);
}

// The point equals the number of digits before the decimal point, so adding the decimals gives the
// digits to keep: 123.456 to two decimals keeps 3 + 2 digits and gives 123.46.
void RoundToDecimals(Decimal& d, int decimals) {
    RoundAtDigit(d, d.point + decimals);
}

bool IsZero(const Decimal& d) {
    return d.digits.empty();
}

// Integer digits, "0" padded to at least minDigits (which may be 0 for custom "#" formats).
std::string IntegerDigits(const Decimal& d, int minDigits) {
    std::string text;
    if (d.point > 0) {
        const int available = static_cast<int>(d.digits.size());
        text = d.digits.substr(0, static_cast<size_t>(std::min(d.point, available)));
        // Puts back the zeros that stripping removed: "12" with point 4 gives "1200".
        if (d.point > available) {
            text.append(static_cast<size_t>(d.point - available), '0');
        }
    }
    if (static_cast<int>(text.size()) < minDigits) {
        text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
    }
    return text;
}

// Fraction digits after rounding: the stored ones, zero-padded to minDigits.
std::string FractionDigits(const Decimal& d, int minDigits) {
    std::string text;
    const int length = static_cast<int>(d.digits.size());
    if (length > d.point) {
        // A negative point stands for zeros between the decimal point and the first digit: "123"
        // with point -2 gives "00123".
        if (d.point < 0) {
            text.append(static_cast<size_t>(-d.point), '0');
        }
        text += d.digits.substr(static_cast<size_t>(std::max(d.point, 0)));
    }
    if (static_cast<int>(text.size()) < minDigits) {
        text.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    return text;
}

std::string Grouped(const std::string& digits, std::string_view separator) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // n - i digits are still to be written, and a separator goes in when that is a multiple of
        // three: 1234567 is split before the 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

// Must run after rounding, so that -0.001 to two decimals prints "0.00" without a sign.
void AppendSign(std::string& out, const Decimal& d, const Culture& culture) {
    if (d.negative && !IsZero(d)) {
        out += culture.NegativeSign();
    }
}

// Takes its own copy of the number because it rounds it. A precision of 0 means no rounding.
void AppendGeneral(std::string& out, Decimal d, int precision, const Culture& culture) {
    if (precision > 0) {
        RoundAtDigit(d, precision);
    }
    if (IsZero(d)) {
        out += '0';
        return;
    }
    AppendSign(out, d, culture);
    const int exponent = d.point - 1;
    // From this exponent up the text turns scientific. An integer without a precision has no such
    // limit, and a floating number without one uses 15. With precision 3, 123456 rounds to 123000,
    // whose exponent 5 is past the limit, so it prints as 1.23E+05.
    const int limit = precision > 0 ? precision : (d.integral ? std::numeric_limits<int>::max() : 15);
    // The lower bound lets 0.0001 print plainly, while 0.00001 becomes 1E-05.
    if (exponent > -5 && exponent < limit) {
        out += IntegerDigits(d, 1);
        const std::string fraction = FractionDigits(d, 0);
        if (!fraction.empty()) {
            out += culture.DecimalSeparator();
            out += fraction;
        }
        return;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += culture.DecimalSeparator();
        out += d.digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits.
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

void AppendFixed(std::string& out, Decimal d, int decimals, bool grouped, const Culture& culture) {
    // Rounding comes first because both the sign and the integer digits depend on it: 9.99 to one
    // decimal gains a digit.
    RoundToDecimals(d, decimals);
    AppendSign(out, d, culture);
    const std::string integer = IntegerDigits(d, 1);
    out += grouped ? Grouped(integer, culture.GroupSeparator()) : integer;
    if (decimals > 0) {
        out += culture.DecimalSeparator();
        out += FractionDigits(d, decimals);
    }
}

// A standard code is one letter, optionally followed by up to two digits of precision.
bool IsStandardCode(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3) {
        return false;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    // -1 means no precision was given, which callers must tell apart from an explicit 0 as in
    // "F0".
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (const char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') {
                // Not a standard code after all, so the caller treats the text as a custom layout.
                return false;
            }
            precision = precision * 10 + (digit - '0');
        }
    }
    // Lower case is folded to upper, so "f2" and "F2" act alike.
    letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return true;
}

// Works in two steps. The scan turns the layout into counts, flags and two literal strings; then
// the number is scaled, rounded and written between those strings. Nothing reaches the output
// during the scan, because the percent signs and decimal places found late in it affect every
// digit.
void AppendCustom(std::string& out, Decimal d, std::string_view format, const Culture& culture) {
    std::string prefix;
    std::string suffix;
    int integerZeros = 0;   // '0' placeholders from the first one to the decimal point
    int fractionPlaces = 0; // placeholders after the point
    int fractionZeros = 0;  // up to and including the last '0' after the point
    bool seenPlaceholder = false;
    bool seenPoint = false;
    bool zeroStarted = false;
    bool grouping = false;
    bool pendingComma = false;
    int percent = 0;

    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#') {
            // A comma turns on grouping when it stands between integer placeholders, as in
            // "#,##0"; one with no placeholder after it has no effect.
            if (pendingComma && !seenPoint) {
                grouping = true;
            }
            pendingComma = false;
            seenPlaceholder = true;
            if (seenPoint) {
                ++fractionPlaces;
                if (c == '0') {
                    // Remembers the place of the last '0', which makes earlier '#' places
                    // mandatory as well: "0.0##" needs one decimal, "0.0#0" needs three.
                    fractionZeros = fractionPlaces;
                }
            } else if (c == '0' || zeroStarted) {
                // After the first '0', a '#' before the point counts as a zero too, so "0##"
                // writes at least three integer digits.
                zeroStarted = true;
                ++integerZeros;
            }
            continue;
        }
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            pendingComma = false;
            continue;
        }
        if (c == ',') {
            pendingComma = seenPlaceholder && !seenPoint;
            continue;
        }
        std::string& literal = seenPlaceholder || seenPoint ? suffix : prefix;
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            if (end == std::string_view::npos) {
                end = format.size();
            }
            literal += format.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < format.size()) {
            literal += format[++i];
        } else if (c == '%') {
            ++percent;
            literal += culture.PercentSymbol();
        } else {
            literal += c;
        }
    }

    if (!IsZero(d)) {
        // Each percent sign multiplies by 100 by moving the point two places, which is exact. It
        // has to precede rounding: 0.256 under "0.0%" becomes 25.6, not 30.0. Zero is skipped to
        // keep its point at 0.
        d.point += 2 * percent;
    }
    RoundToDecimals(d, fractionPlaces);
    // The sign goes before the literal prefix, so -5 under "$0" gives "-$5".
    AppendSign(out, d, culture);
    out += prefix;
    if (seenPlaceholder || seenPoint) {
        // With no '0' before the point the integer part may be empty, so 0.5 under "#.0" prints a
        // bare separator and 5.
        const std::string integer = IntegerDigits(d, integerZeros);
        out += grouping ? Grouped(integer, culture.GroupSeparator()) : integer;
        const std::string fraction = FractionDigits(d, fractionZeros);
        if (!fraction.empty()) {
            out += culture.DecimalSeparator();
            out += fraction.substr(0, static_cast<size_t>(fractionPlaces));
        }
    }
    out += suffix;
}

// How many significant digits a number type gives by default and at most; integers give every digit.
struct Digits {
    int defaultPrecision = 0; // 0: every digit
    int maxPrecision = 0;
};

// "G" with more digits than the default: rounded once, from the exact value, so that no digit is lost to
// the default's rounding first.
Decimal GeneralDigits(const Decimal& d, int precision, const Digits& digits, const auto& exact) {
    // Up to the default precision, `d` already has enough digits, and an integer has all of its
    // digits from the start.
    if (digits.defaultPrecision == 0 || precision <= digits.defaultPrecision) {
        return d;
    }
    // For the double 0.1 with 17 digits this gives 0.10000000000000001, which the 15 digits held
    // in `d` could not.
    Decimal more = exact();
    RoundAtDigit(more, std::min(precision, digits.maxPrecision));
    return more;
}

// `d` holds the number at its type's default precision; `shortest` and `exact` make, on demand, the
// shortest digits that read back as the same value and the exact expansion.
void AppendDecimal(std::string& out, const Decimal& d, std::string_view format, const Culture& culture,
                   const Digits& digits, const auto& shortest, const auto& exact) {
    const int defaultPrecision = digits.defaultPrecision;
    char letter = 0;
    int precision = -1;
    if (format.empty()) {
        AppendGeneral(out, d, defaultPrecision, culture);
        return;
    }
    if (!IsStandardCode(format, letter, precision)) {
        AppendCustom(out, d, format, culture);
        return;
    }
    switch (letter) {
    case 'G': {
        // "G" and "G0" both fall back to the type's default precision.
        const int wanted = precision > 0 ? precision : defaultPrecision;
        // Floating types are capped at their maximum, so "G20" on a double uses 17 digits;
        // integers have no cap.
        const int used = defaultPrecision == 0 ? wanted : std::min(wanted, digits.maxPrecision);
        AppendGeneral(out, GeneralDigits(d, wanted, digits, exact), used, culture);
        return;
    }
    case 'F':
        AppendFixed(out, d, precision >= 0 ? precision : 2, false, culture);
        return;
    case 'N':
        AppendFixed(out, d, precision >= 0 ? precision : 2, true, culture);
        return;
    case 'D':
        if (d.integral) {
            AppendSign(out, d, culture);
            // Pads with leading zeros, so 42 under "D5" is "00042". The minimum of 1 makes zero,
            // which has no digits, print as "0".
            out += IntegerDigits(d, std::max(precision, 1));
            return;
        }
        // Floating numbers have no "D" form and go on to the error and the general form below.
        break;
    case 'R':
        // Precision 0 keeps every digit of the shortest form, so the text reads back as the same
        // value.
        AppendGeneral(out, shortest(), 0, culture);
        return;
    default:
        break;
    }
    Log::Error("Format: format code '" + std::string(format) +
               "' does not apply to this number; using the general form");
    AppendGeneral(out, d, defaultPrecision, culture);
}

// Has to run before FromFloating, which expects an exponent in the text; infinity and NaN have
// none. Returns true when it has written the whole value, and the format code is then ignored.
bool AppendNonFinite(std::string& out, double value, const Culture& culture) {
    if (std::isnan(value)) {
        out += culture.NaNSymbol();
        return true;
    }
    if (std::isinf(value)) {
        out += value > 0 ? culture.PositiveInfinitySymbol() : culture.NegativeInfinitySymbol();
        return true;
    }
    return false;
}

} // namespace

void NumberFormat::AppendSigned(std::string& out, int64_t value, std::string_view format,
                                const Culture& culture) {
    // Negating as unsigned is defined for the lowest int64_t too, whose magnitude
    // 9223372036854775808 doesn't fit the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const Decimal d = FromUnsigned(magnitude, value < 0);
    // An integer's digits are complete, so its shortest and exact forms are the same number.
    const auto same = [&d] { return d; };
    AppendDecimal(out, d, format, culture, Digits{}, same, same);
}

void NumberFormat::AppendUnsigned(std::string& out, uint64_t value, std::string_view format,
                                  const Culture& culture) {
    const Decimal d = FromUnsigned(value, false);
    const auto same = [&d] { return d; };
    AppendDecimal(out, d, format, culture, Digits{}, same, same);
}

void NumberFormat::AppendDouble(std::string& out, double value, std::string_view format,
                                const Culture& culture) {
    if (AppendNonFinite(out, value, culture)) {
        return;
    }
    // Fixed and custom layouts start from the 15-digit form, so 1.005, stored slightly below that,
    // still gives 1.01 under "F2". The two lambdas run just when "R" or a longer "G" asks for
    // them.
    AppendDecimal(
        out, FromFloating(value, 15, false), format, culture, Digits{15, 17},
        [value] { return FromFloating(value, 0, false); },
        [value] { return FromFloating(value, kExactDigits, false); });
}

void NumberFormat::AppendFloat(std::string& out, float value, std::string_view format,
                               const Culture& culture) {
    if (AppendNonFinite(out, value, culture)) {
        return;
    }
    // The exact expansion can go through double because widening a float doesn't change its value;
    // the shortest form must stay in float.
    AppendDecimal(
        out, FromFloating(value, 7, true), format, culture, Digits{7, 9},
        [value] { return FromFloating(value, 0, true); },
        [value] { return FromFloating(value, kExactDigits, false); });
}

} // namespace Engine
