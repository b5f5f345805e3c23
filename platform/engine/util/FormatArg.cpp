// Writing a captured format argument.
#include "engine/util/FormatArg.h"

#include "engine/util/NumberFormat.h"

namespace Engine {

// Writes a captured argument by switching on the kind that From stored, which tells which field
// holds the value. Numbers, dates and time spans take the format code and culture; booleans,
// characters and text ignore both.
void FormatArg::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
    switch (_kind) {
    case Kind::Signed:
        NumberFormat::AppendSigned(out, _signed, format, culture);
        break;
    case Kind::Unsigned:
        NumberFormat::AppendUnsigned(out, _unsigned, format, culture);
        break;
    case Kind::Float:
        // Narrowing restores the original float, whose seven-digit default prints 0.1f as "0.1"
        // and not "0.100000001490116".
        NumberFormat::AppendFloat(out, static_cast<float>(_double), format, culture);
        break;
    case Kind::Double:
        NumberFormat::AppendDouble(out, _double, format, culture);
        break;
    case Kind::Bool:
        out += _unsigned != 0 ? "True" : "False";
        break;
    case Kind::Char:
        out += static_cast<char>(_unsigned);
        break;
    case Kind::Text:
        // Owned text is read here, not through a stored view, which could dangle once the argument
        // is moved.
        out += _ownsText ? std::string_view(_owned) : _text;
        break;
    case Kind::DateTime:
        out += DateTime{_signed}.ToString(format, culture);
        break;
    case Kind::TimeSpan:
        out += TimeSpan{_signed}.ToString(format, culture);
        break;
    }
}

} // namespace Engine
