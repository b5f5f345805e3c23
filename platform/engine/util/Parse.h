// Strict readers for stored and typed text. Surrounding white space is ignored; everything else must
// fit exactly, and a failure says why in the words the platform uses.
#pragma once

#include "engine/util/Culture.h"
#include "engine/util/ParseResult.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// "true" or "false" in any letter case; anything else, the empty text included, fails.
[[nodiscard]] ParseResult<bool> ParseBool(std::string_view text);
// As ParseBool, raising FormatError with the failure message.
[[nodiscard]] bool ParseBoolOrThrow(std::string_view text);

// An optional sign then decimal digits, no group separators.
[[nodiscard]] ParseResult<int32_t> ParseInt(std::string_view text,
                                            const Culture& culture = Culture::Current());
// A sign, digits with optional group separators (the culture's, and any other it reads: fr-FR takes
// U+00A0, U+202F and a plain space), the culture's decimal separator, an exponent; or the culture's NaN
// and infinity symbols.
[[nodiscard]] ParseResult<double> ParseDouble(std::string_view text,
                                              const Culture& culture = Culture::Current());
[[nodiscard]] ParseResult<float> ParseFloat(std::string_view text,
                                            const Culture& culture = Culture::Current());

} // namespace Engine
