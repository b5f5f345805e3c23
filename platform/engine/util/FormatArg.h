// One argument of a composite format, captured without copying text: numbers, booleans, characters,
// text, enumerations (by name), dates and time spans, and any type with a ToString() member.
// Arguments only live for the Format call that made them.
#pragma once

#include "engine/util/Culture.h"
#include "engine/util/DateTime.h"
#include "engine/util/EnumNames.h"
#include "engine/util/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// Carries one value of nearly any type to the formatter as a kind tag plus the field that kind
// uses. From picks the branch at compile time from the argument's type, and AppendTo later reads
// the same field back. Text is held as a view of the caller's characters, so the source must
// outlive the argument; a ToString() result is the exception and is stored inside.
class FormatArg {
public:
    enum class Kind : uint8_t { Signed, Unsigned, Float, Double, Bool, Char, Text, DateTime, TimeSpan };

    template <class T> [[nodiscard]] static FormatArg From(const T& value) {
        using U = std::remove_cvref_t<T>;
        FormatArg arg;
        // The order of the tests matters: bool and char are integral types too, and would print as
        // numbers if the integer branches came first.
        if constexpr (std::is_same_v<U, bool>) {
            arg._kind = Kind::Bool;
            arg._unsigned = value ? 1 : 0;
        } else if constexpr (std::is_same_v<U, char>) {
            arg._kind = Kind::Char;
            // Going through unsigned char avoids sign extension; AppendTo casts the value back to
            // the same byte.
            arg._unsigned = static_cast<unsigned char>(value);
        } else if constexpr (std::is_enum_v<U>) {
            // A value without a name falls through to its number, signed or unsigned as its
            // underlying type is.
            if (const auto name = EnumNameView(value)) {
                arg._kind = Kind::Text;
                arg._text = *name;
            } else if constexpr (std::is_signed_v<std::underlying_type_t<U>>) {
                arg._kind = Kind::Signed;
                arg._signed = EnumNumber(value);
            } else {
                arg._kind = Kind::Unsigned;
                arg._unsigned = EnumNumber(value);
            }
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            arg._kind = Kind::Signed;
            arg._signed = value;
        } else if constexpr (std::is_integral_v<U>) {
            arg._kind = Kind::Unsigned;
            arg._unsigned = value;
        } else if constexpr (std::is_same_v<U, float>) {
            arg._kind = Kind::Float;
            // Widening to double is exact, and the Float kind remembers to print with float
            // precision.
            arg._double = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            arg._kind = Kind::Double;
            arg._double = static_cast<double>(value);
        } else if constexpr (std::is_array_v<U> &&
                             std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>) {
            arg._kind = Kind::Text;
            // The view ends at the first null character, so a partly filled buffer gives just its
            // text.
            arg._text = std::string_view(value);
        } else if constexpr (std::is_pointer_v<U> &&
                             std::is_same_v<std::remove_cv_t<std::remove_pointer_t<U>>, char>) {
            arg._kind = Kind::Text;
            // A string_view must not be built from a null pointer, so null prints as empty text.
            arg._text = value != nullptr ? std::string_view(value) : std::string_view();
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            arg._kind = Kind::Text;
            arg._text = std::string_view(value);
        } else if constexpr (std::is_same_v<U, Engine::DateTime>) {
            arg._kind = Kind::DateTime;
            arg._signed = value.Ticks();
        } else if constexpr (std::is_same_v<U, Engine::TimeSpan>) {
            arg._kind = Kind::TimeSpan;
            arg._signed = value.Ticks();
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            arg._kind = Kind::Text;
            // The string is a temporary, so it is kept here; a view of it would dangle.
            arg._owned = value.ToString();
            arg._ownsText = true;
        } else {
            // The condition depends on U, so it fires just for a type that reaches this branch.
            static_assert(sizeof(U) == 0, "Format: this type has no text form; give it a ToString() member");
        }
        return arg;
    }

    [[nodiscard]] Kind GetKind() const { return _kind; }

    // Writes the argument with a format code (numbers, dates) into `out`.
    void AppendTo(std::string& out, std::string_view format, const Culture& culture) const;

private:
    FormatArg() = default;

    Kind _kind = Kind::Text;
    bool _ownsText = false;
    // Holds the value for Signed, and the ticks for DateTime and TimeSpan.
    int64_t _signed = 0;
    // Holds the value for Unsigned, Bool (0 or 1) and Char.
    uint64_t _unsigned = 0;
    double _double = 0.0;
    std::string_view _text;
    std::string _owned;
};

} // namespace Engine
