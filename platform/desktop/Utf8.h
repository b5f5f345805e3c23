// Utf8: decoding text for glyph lookup. Malformed sequences become U+FFFD, one per bad byte, so a
// broken label still shows where it broke instead of vanishing.
#pragma once

#include <string>
#include <string_view>

namespace Desktop {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    [[nodiscard]] static std::u32string Decode(std::string_view text);
};

} // namespace Desktop
