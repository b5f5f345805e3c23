// White space as the culture-free readers see it: the six ASCII blanks. Dates, numbers and booleans
// read from text are trimmed of these and nothing else.
#pragma once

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

} // namespace Engine::AsciiText
