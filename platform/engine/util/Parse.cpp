// Strict text readers.
#include "engine/util/Parse.h"

#include "engine/util/AsciiText.h"
#include "engine/util/FormatError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {

namespace {

// Turns text into bool, int or floating values and reports failures as results carrying a message;
// only ParseBoolOrThrow raises them. Integers are accumulated digit by digit here. Floating text
// is first matched against the culture's symbols, then rewritten by Normalize into an invariant
// form, and from_chars converts that. Each reader trims the text first and rejects anything left
// over. The helpers keep no state between calls.
constexpr std::string_view kBadFormat = "Input string was not in a correct format.";

using AsciiText::IsSpace;
using AsciiText::Trim;
// Folds only A to Z, so the result doesn't depend on the C locale and other bytes stay as they
// are.
constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes outside A to Z must match exactly, including those of non-ASCII culture symbols.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    // An empty prefix counts as no match; otherwise the caller would be told something was
    // consumed while the text stood still.
    if (prefix.empty() || !text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The culture's group separator, or one of the others it reads.
bool ConsumeGroupSeparator(std::string_view& text, const Culture& culture) {
    if (ConsumePrefix(text, culture.GroupSeparator())) {
        return true;
    }
    for (const std::string_view separator : culture.OtherGroupSeparators()) {
        if (ConsumePrefix(text, separator)) {
            return true;
        }
    }
    return false;
}

// Reads the culture's number text into the invariant form from_chars understands.
// Returns false when the text is not a number; `decimalExponent` estimates the magnitude.
bool Normalize(std::string_view text, const Culture& culture, std::string& out, int& decimalExponent) {
    out.clear();
    // The culture's sign becomes an ASCII minus. A plus is consumed but not written, because
    // from_chars rejects a leading one.
    if (ConsumePrefix(text, culture.NegativeSign())) {
        out += '-';
    } else {
        ConsumePrefix(text, "+");
    }
    int integerDigits = 0;
    int fractionDigits = 0;
    // Stays true until the first nonzero digit and carries over from the integer part into the
    // fraction, so zeros are counted as leading only while nothing significant has been seen.
    bool leadingZeros = true;
    int significantIntegerDigits = 0;
    int leadingFractionZeros = 0;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            if (text.front() != '0') {
                leadingZeros = false;
            }
            if (!leadingZeros) {
                ++significantIntegerDigits;
            }
            out += text.front();
            text.remove_prefix(1);
            ++integerDigits;
        } else if (integerDigits > 0 && ConsumeGroupSeparator(text, culture)) {
            // A separator must stand between two digits, so with a comma "1,,2" and "1," fail.
            // Group sizes aren't checked: "1,2,3" reads as 123.
            if (text.empty() || !IsDigit(text.front())) {
                return false;
            }
        } else {
            break;
        }
    }
    if (ConsumePrefix(text, culture.DecimalSeparator())) {
        out += '.';
        while (!text.empty() && IsDigit(text.front())) {
            if (leadingZeros && text.front() == '0') {
                ++leadingFractionZeros;
            } else {
                leadingZeros = false;
            }
            out += text.front();
            text.remove_prefix(1);
            ++fractionDigits;
        }
    }
    // One digit on either side of the separator is enough, so "5." and ".5" pass while a lone sign
    // or separator fails.
    if (integerDigits + fractionDigits == 0) {
        return false;
    }
    int exponent = 0;
    if (!text.empty() && Lower(text.front()) == 'e') {
        out += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            out += text.front();
            text.remove_prefix(1);
        } else if (ConsumePrefix(text, culture.NegativeSign())) {
            out += '-';
        }
        if (text.empty() || !IsDigit(text.front())) {
            return false;
        }
        // No exponent digit has been written yet, so the last character is either the sign or the
        // 'e'.
        bool negativeExponent = out.back() == '-';
        while (!text.empty() && IsDigit(text.front())) {
            // The cap keeps the int from overflowing on a long exponent. It affects only the
            // estimate, since every digit is still copied to the output.
            exponent = std::min(exponent * 10 + (text.front() - '0'), 100'000);
            out += text.front();
            text.remove_prefix(1);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    // Roughly the power of ten of the first significant digit: "1200" gives 4, "0.00012" gives -3
    // and "1e-400" gives 1 - 400 = -399. ParseFloating uses only the sign, to tell underflow from
    // overflow.
    decimalExponent =
        exponent + (significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros);
    return text.empty();
}

template <class F>
ParseResult<F> ParseFloating(std::string_view text, const Culture& culture, const char* typeName) {
    const std::string_view trimmed = Trim(text);
    // Symbols are compared before Normalize runs, as it accepts only digits, signs, separators and
    // an exponent.
    if (EqualsIgnoringCase(trimmed, culture.NaNSymbol())) {
        return ParseResult<F>::Success(std::numeric_limits<F>::quiet_NaN());
    }
    if (EqualsIgnoringCase(trimmed, culture.PositiveInfinitySymbol())) {
        return ParseResult<F>::Success(std::numeric_limits<F>::infinity());
    }
    if (EqualsIgnoringCase(trimmed, culture.NegativeInfinitySymbol())) {
        return ParseResult<F>::Success(-std::numeric_limits<F>::infinity());
    }
    std::string normalized;
    int decimalExponent = 0;
    if (!Normalize(trimmed, culture, normalized, decimalExponent)) {
        return ParseResult<F>::Failure(std::string(kBadFormat));
    }
    F value{};
    const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value,
                                              std::chars_format::general);
    // from_chars reports this error for both extremes and leaves the value unset, so the estimate
    // decides: as a double, "1e-400" becomes zero and "1e400" fails.
    if (error == std::errc::result_out_of_range) {
        if (decimalExponent < 0) { // too small to hold: reads as zero, as the usual parsers do
            // The sign survives underflow, so a tiny negative number reads as negative zero.
            return ParseResult<F>::Success(normalized.front() == '-' ? -F(0) : F(0));
        }
        return ParseResult<F>::Failure(std::string("Value was either too large or too small for a ") +
                                       typeName + ".");
    }
    if (error != std::errc{} || end != normalized.data() + normalized.size()) {
        return ParseResult<F>::Failure(std::string(kBadFormat));
    }
    return ParseResult<F>::Success(value);
}

} // namespace

ParseResult<bool> ParseBool(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (EqualsIgnoringCase(trimmed, "true")) {
        return ParseResult<bool>::Success(true);
    }
    if (EqualsIgnoringCase(trimmed, "false")) {
        return ParseResult<bool>::Success(false);
    }
    // The message quotes the text as it was given, before trimming.
    return ParseResult<bool>::Failure("String '" + std::string(text) +
                                      "' was not recognized as a valid Boolean.");
}

bool ParseBoolOrThrow(std::string_view text) {
    const ParseResult<bool> result = ParseBool(text);
    if (!result) {
        throw FormatError(result.error);
    }
    return *result.value;
}

ParseResult<int32_t> ParseInt(std::string_view text, const Culture& culture) {
    std::string_view rest = Trim(text);
    bool negative = false;
    if (ConsumePrefix(rest, culture.NegativeSign())) {
        negative = true;
    } else {
        ConsumePrefix(rest, "+");
    }
    // Catches empty text and a sign with nothing after it, which the digit loop would otherwise
    // let through as zero.
    if (rest.empty()) {
        return ParseResult<int32_t>::Failure(std::string(kBadFormat));
    }
    int64_t value = 0;
    bool tooLarge = false;
    for (const char c : rest) {
        if (!IsDigit(c)) {
            return ParseResult<int32_t>::Failure(std::string(kBadFormat));
        }
        value = value * 10 + (c - '0');
        // 2^32 lies beyond both int32 limits, and holding the value there keeps the next
        // multiplication by ten far from int64 overflow, however many digits follow.
        if (value > int64_t{1} << 32) {
            tooLarge = true; // keep scanning: a stray letter later is still a format error
            value = int64_t{1} << 32;
        }
    }
    // Negated before the range check because the limits aren't symmetric: "-2147483648" is
    // accepted while "2147483648" is too large.
    if (negative) {
        value = -value;
    }
    if (tooLarge || value > std::numeric_limits<int32_t>::max() ||
        value < std::numeric_limits<int32_t>::min()) {
        return ParseResult<int32_t>::Failure("Value was either too large or too small for an Int32.");
    }
    return ParseResult<int32_t>::Success(static_cast<int32_t>(value));
}

ParseResult<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseFloating<double>(text, culture, "Double");
}

ParseResult<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseFloating<float>(text, culture, "Single");
}

} // namespace Engine
