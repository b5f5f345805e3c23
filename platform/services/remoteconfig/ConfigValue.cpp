// Typed reads of a remote parameter's text.
#include "services/remoteconfig/ConfigValue.h"

#include <charconv>
#include <string_view>

namespace Services::RemoteConfig {

namespace {

// Turns a parameter's stored text into a typed value afresh at each read, trimming outer white
// space before comparing or parsing it. A failed read raises no error, so a caller can't tell it
// from a stored false or 0.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class T> T Number(std::string_view text) {
    text = Trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so the end check makes "12abc" read 0
    // rather than 12, and "1.5" read 0 as an integer. A number out of range also gives 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : T{};
}

} // namespace

bool ConfigValue::BooleanValue() const {
    const std::string_view text = Trimmed(_text);
    return Engine::detail::EqualsIgnoringCase(text, "true");
}

std::int64_t ConfigValue::LongValue() const {
    return Number<std::int64_t>(_text);
}

double ConfigValue::DoubleValue() const {
    return Number<double>(_text);
}

} // namespace Services::RemoteConfig
