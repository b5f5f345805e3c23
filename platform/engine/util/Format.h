// Composite formatting: "{index[,alignment][:format]}" filled from the arguments, "{{" and "}}" for
// braces. Numbers follow the culture (see NumberFormat for the format codes), booleans print
// "True"/"False", enumerations print by name, dates in the culture's general form unless a date format
// is given. A malformed placeholder or a missing argument logs an error and is written as it stands.
//
//     Format("Level {0} took {1:0.0} s", level, seconds)   // current culture
//     FormatInvariant("{0}", 0.5)                          // "0.5" everywhere
#pragma once

#include "engine/util/Culture.h"
#include "engine/util/FormatArg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

[[nodiscard]] std::string FormatArgs(const Culture& culture, std::string_view format,
                                     std::span<const FormatArg> args);

template <class... Args>
[[nodiscard]] std::string FormatWith(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatArgs(culture, format, list);
}

template <class... Args> [[nodiscard]] std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(Culture::Current(), format, args...);
}

template <class... Args>
[[nodiscard]] std::string FormatInvariant(std::string_view format, const Args&... args) {
    return FormatWith(Culture::Invariant(), format, args...);
}

// One value as text, as "{0:format}" would write it.
template <class T>
[[nodiscard]] std::string ToText(const T& value, std::string_view format = {},
                                 const Culture& culture = Culture::Current()) {
    std::string out;
    FormatArg::From(value).AppendTo(out, format, culture);
    return out;
}

} // namespace Engine
