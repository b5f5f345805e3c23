// UTF-8 to code points, rejecting overlong forms, surrogates and values past U+10FFFF.
#include "desktop/Utf8.h"

namespace Desktop {

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each pass consumes at least one byte and pushes one code point, so the byte count is enough
    // room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            // A continuation byte with no lead (0x80 to 0xBF) or a byte from 0xF8 up lands here.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Checks that the last continuation byte lies inside the text, so the loop never reads
        // past the end.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Steps over the lead alone, so a valid character right after a broken sequence still
            // decodes; C0 80 gives two replacements.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace Desktop
