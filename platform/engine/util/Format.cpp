// The composite format parser.
#include "engine/util/Format.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Expands a composite format in one left-to-right pass. Literal characters are copied, doubled
// braces collapse to one, and the text between a '{' and the next '}' is parsed into an index, a
// signed width and a format code, with which the chosen argument writes itself. Bad input is
// logged and copied to the output rather than thrown, and the pass goes on unless a '{' has no
// closing brace. Widths count UTF-8 code points, not bytes, so accented text still lines up.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

void ReportBadFormat(std::string_view format, std::string_view problem) {
    Log::Error("Format: " + std::string(problem) + " in \"" + std::string(format) + "\"");
}

struct Placeholder {
    size_t index = 0;
    int alignment = 0;
    // A view into the caller's format text, so it must not outlive that text.
    std::string_view formatCode;
};

// Reads "index[,alignment][:format]" (the text between the braces).
bool ReadPlaceholder(std::string_view body, Placeholder& out) {
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < body.size() && body[i] == ' ') {
            ++i;
        }
    };
    skipSpaces();
    if (i == body.size() || body[i] < '0' || body[i] > '9') {
        return false;
    }
    out.index = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
        out.index = out.index * 10 + static_cast<size_t>(body[i] - '0');
        // Checked after each digit, so the index can't overflow: the largest value reached is
        // 10,000,009.
        if (out.index > 1'000'000) {
            return false;
        }
        ++i;
    }
    skipSpaces();
    if (i < body.size() && body[i] == ',') {
        ++i;
        skipSpaces();
        bool negative = false;
        if (i < body.size() && body[i] == '-') {
            negative = true;
            ++i;
        }
        if (i == body.size() || body[i] < '0' || body[i] > '9') {
            return false;
        }
        int width = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            // A huge width is clamped, not rejected: "99999" becomes 10,000 and further digits
            // leave it there.
            width = std::min(width * 10 + (body[i] - '0'), 10'000);
            ++i;
        }
        out.alignment = negative ? -width : width;
        skipSpaces();
    }
    if (i < body.size() && body[i] == ':') {
        // The rest is taken as it stands, spaces included; the argument interprets it.
        out.formatCode = body.substr(i + 1);
        return true;
    }
    // Leftover text makes the placeholder malformed, as in "{0 x}".
    return i == body.size();
}

} // namespace

std::string FormatArgs(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    // No reservation up front: most texts (a counter, a clock) fit the string's own small buffer, which
    // a guess at the length would trade for an allocation.
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                ++i;
            } else {
                ReportBadFormat(format, "a lone '}'");
            }
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            ReportBadFormat(format, "an unclosed '{'");
            out += format.substr(i);
            break;
        }
        // Keeps both braces, so a placeholder that fails below can be written back unchanged.
        const std::string_view raw = format.substr(i, close - i + 1);
        // Moved before the checks, so each path below resumes after the closing brace.
        i = close;
        Placeholder placeholder;
        if (!ReadPlaceholder(raw.substr(1, raw.size() - 2), placeholder)) {
            ReportBadFormat(format, "a malformed placeholder " + std::string(raw));
            out += raw;
            continue;
        }
        if (placeholder.index >= args.size()) {
            ReportBadFormat(format, "placeholder " + std::string(raw) + " has no argument (" +
                                        std::to_string(args.size()) + " given)");
            out += raw;
            continue;
        }
        if (placeholder.alignment == 0) {
            args[placeholder.index].AppendTo(out, placeholder.formatCode, culture);
            continue;
        }
        // Padding needs the finished length, and for right alignment it goes in front, so the
        // value is built apart first.
        std::string value;
        args[placeholder.index].AppendTo(value, placeholder.formatCode, culture);
        const size_t width =
            static_cast<size_t>(placeholder.alignment < 0 ? -placeholder.alignment : placeholder.alignment);
        const size_t length = CodePoints(value);
        // A value longer than the width is not cut. For 42, "{0,5}" puts three spaces before it
        // and "{0,-5}" three after.
        const size_t padding = length < width ? width - length : 0;
        if (placeholder.alignment > 0) {
            out.append(padding, ' ');
        }
        out += value;
        if (placeholder.alignment < 0) {
            out.append(padding, ' ');
        }
    }
    return out;
}

} // namespace Engine
