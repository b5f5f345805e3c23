// What the non-throwing JSON reads return: the value, or the error the throwing form would have raised.
#pragma once

#include "engine/data/JsonError.h"

#include <utility>
#include <variant>

namespace Engine {

template <class T> class JsonResult {
public:
    JsonResult(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    JsonResult(JsonError error) : _state(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    [[nodiscard]] const T& Value() const& { return std::get<0>(_state); }
    [[nodiscard]] T& Value() & { return std::get<0>(_state); }
    [[nodiscard]] T&& Value() && { return std::get<0>(std::move(_state)); }
    // Only valid when !Ok().
    [[nodiscard]] const JsonError& Error() const { return std::get<1>(_state); }

    [[nodiscard]] T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

private:
    std::variant<T, JsonError> _state;
};

} // namespace Engine
