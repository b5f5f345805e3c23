// One named analytics parameter holding text or a 64-bit integer, and one logged event as the recorder
// keeps it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services::Analytics {

class Parameter {
public:
    using Value = std::variant<std::string, std::int64_t>;

    Parameter(std::string_view name, std::string_view value) : _name(name), _value(std::string(value)) {}
    Parameter(std::string_view name, const char* value)
        : Parameter(name, std::string_view(value ? value : "")) {}
    Parameter(std::string_view name, const std::string& value) : Parameter(name, std::string_view(value)) {}
    Parameter(std::string_view name, std::int64_t value) : _name(name), _value(value) {}
    Parameter(std::string_view name, int value) : Parameter(name, static_cast<std::int64_t>(value)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const Value& GetValue() const { return _value; }
    [[nodiscard]] bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    // The text, or empty for an integer parameter; the integer, or 0 for a text parameter.
    [[nodiscard]] std::string Text() const {
        return IsInteger() ? std::string{} : std::get<std::string>(_value);
    }
    [[nodiscard]] std::int64_t Integer() const { return IsInteger() ? std::get<std::int64_t>(_value) : 0; }

    friend bool operator==(const Parameter&, const Parameter&) = default;

private:
    std::string _name;
    Value _value;
};

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;

    // The first parameter of that name, or null.
    [[nodiscard]] const Parameter* Find(std::string_view parameterName) const {
        for (const Parameter& p : parameters)
            if (p.Name() == parameterName)
                return &p;
        return nullptr;
    }
};

} // namespace Services::Analytics
