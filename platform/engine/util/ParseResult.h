// The outcome of reading a value from text: the value, or a message saying why there is none.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

template <class T> struct ParseResult {
    std::optional<T> value;
    std::string error; // empty on success

    [[nodiscard]] static ParseResult Success(T parsed) { return ParseResult{std::move(parsed), {}}; }
    [[nodiscard]] static ParseResult Failure(std::string message) {
        return ParseResult{std::nullopt, std::move(message)};
    }

    [[nodiscard]] bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }
};

} // namespace Engine
