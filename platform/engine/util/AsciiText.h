// The culture-free side of text: white space as the readers see it (the six ASCII blanks: dates,
// numbers and booleans read from text are trimmed of these and nothing else), and the zero-padded
// decimal digits that dates and time spans are written with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::AsciiText {

[[nodiscard]] constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

[[nodiscard]] constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The value's decimal digits, with leading zeros up to `width` digits; a longer value is written whole.
inline void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

} // namespace Engine::AsciiText
