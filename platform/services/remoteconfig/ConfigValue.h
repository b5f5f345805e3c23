// One remote parameter as the game reads it, with where the value came from. A key the active document
// lacks reads as the empty text from the static source.
#pragma once

#include "engine/util/EnumNames.h"

#include <cstdint>
#include <string>

namespace Services::RemoteConfig {

enum class ValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

constexpr auto EnumEntries(ValueSource) {
    return std::array{std::pair{ValueSource::StaticValue, std::string_view{"StaticValue"}},
                      std::pair{ValueSource::DefaultValue, std::string_view{"DefaultValue"}},
                      std::pair{ValueSource::RemoteValue, std::string_view{"RemoteValue"}}};
}

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    [[nodiscard]] const std::string& StringValue() const { return _text; }
    // "true" or "false" in any letter case, white space trimmed; anything else reads false.
    [[nodiscard]] bool BooleanValue() const;
    // The whole text as a number; anything else reads 0.
    [[nodiscard]] std::int64_t LongValue() const;
    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

} // namespace Services::RemoteConfig
