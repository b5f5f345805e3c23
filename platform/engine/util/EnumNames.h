// Enumeration name tables, so log lines and stored text say "Gameplay" rather than 2.
//
// Every enumeration that is printed or stored gets a table in its own namespace, found by
// argument-dependent lookup:
//
//     namespace Game {
//     enum class Mode { Menu = 0, Gameplay = 2 };
//     constexpr auto EnumEntries(Mode) {
//         return std::array{std::pair{Mode::Menu, std::string_view{"Menu"}},
//                           std::pair{Mode::Gameplay, std::string_view{"Gameplay"}}};
//     }
//     } // namespace Game
//
// For an enumeration nested in a class, declare the table as a hidden friend inside the class
// (`friend constexpr auto EnumEntries(Kind) { ... }`) or next to the class in its namespace.
// A value missing from the table (or an enumeration without a table) prints as its number.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e).size() } -> std::convertible_to<std::size_t>;
};

// The table's name for a value, or nothing when the value has no entry.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr std::optional<std::string_view> EnumNameView(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& [entry, name] : EnumEntries(value)) {
            if (entry == value) {
                return name;
            }
        }
    }
    return std::nullopt;
}

// The value as a number, widened so that 8-bit underlying types don't print as characters.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr auto EnumNumber(E value) {
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        return static_cast<int64_t>(value);
    } else {
        return static_cast<uint64_t>(value);
    }
}

template <class E>
requires std::is_enum_v<E>
[[nodiscard]] std::string EnumName(E value) {
    if (const auto name = EnumNameView(value)) {
        return std::string(*name);
    }
    return std::to_string(EnumNumber(value));
}

// All values in table order (empty for an enumeration without a table).
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr auto EnumValues() {
    if constexpr (NamedEnum<E>) {
        constexpr auto entries = EnumEntries(E{});
        std::array<E, entries.size()> values{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            values[i] = entries[i].first;
        }
        return values;
    } else {
        return std::array<E, 0>{};
    }
}

namespace detail {
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}
} // namespace detail

// Reads a name from the table, or the value's number written as an integer (so that whatever
// EnumName wrote reads back). Anything else gives nothing; the caller decides how to report it.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] constexpr std::optional<E> EnumFromName(std::string_view text, bool ignoreCase = false) {
    if constexpr (NamedEnum<E>) {
        for (const auto& [entry, name] : EnumEntries(E{})) {
            if (ignoreCase ? detail::EqualsIgnoringCase(name, text) : name == text) {
                return entry;
            }
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    using U = std::underlying_type_t<E>;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size() || (negative && !std::is_signed_v<U>)) {
        return std::nullopt;
    }
    // Accumulate towards the sign so the most negative value still fits.
    using Wide = std::conditional_t<std::is_signed_v<U>, int64_t, uint64_t>;
    Wide number = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const Wide digit = static_cast<Wide>(c - '0');
        const Wide limit = negative ? static_cast<Wide>(std::numeric_limits<U>::min())
                                    : static_cast<Wide>(std::numeric_limits<U>::max());
        if (negative) {
            if (number < (limit + digit) / 10) {
                return std::nullopt;
            }
            number = number * 10 - digit;
        } else {
            if (number > (limit - digit) / 10) {
                return std::nullopt;
            }
            number = number * 10 + digit;
        }
    }
    return static_cast<E>(static_cast<U>(number));
}

} // namespace Engine
