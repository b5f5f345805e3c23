// Plain records to and from JSON text (nlohmann's ordered document, so members come out in the order a
// record declares them). Reading starts from a default-constructed record: members missing from the text
// keep their initialisers and members the record does not know are ignored. Anything else that does not
// fit - malformed text, a member of the wrong type, text over MaxTextBytes or nested deeper than
// MaxDepth - throws JsonError naming the member; the Try forms return that error instead.
#pragma once

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonError.h"
#include "engine/data/JsonResult.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class Json {
public:
    static constexpr std::size_t MaxTextBytes = 1024 * 1024;
    static constexpr int MaxDepth = 64;

    // Parses text within the limits above; throws JsonError.
    [[nodiscard]] static OrderedJson Parse(std::string_view text);
    // Compact unless pretty (four-space indent). Text that is not valid UTF-8 is written with U+FFFD
    // in place of the bad bytes rather than failing the whole save.
    [[nodiscard]] static std::string Dump(const OrderedJson& document, bool pretty = false);

    template <class T> [[nodiscard]] static OrderedJson ToJson(const T& value) {
        OrderedJson out;
        JsonCodec<T>::Write(out, value);
        return out;
    }

    template <class T> [[nodiscard]] static std::string ToText(const T& value, bool pretty = false) {
        return Dump(ToJson(value), pretty);
    }

    template <class T> [[nodiscard]] static T FromJson(const OrderedJson& document) {
        T value{};
        JsonCodec<T>::Read(document, value, JsonPath{});
        return value;
    }

    template <class T> [[nodiscard]] static T FromText(std::string_view text) {
        return FromJson<T>(Parse(text));
    }

    // Reads over an existing value: members the text names are replaced, the rest are left alone.
    // On error the target is unchanged.
    template <class T> static void FromTextOverwrite(std::string_view text, T& target) {
        T copy = target;
        JsonCodec<T>::Read(Parse(text), copy, JsonPath{});
        target = std::move(copy);
    }

    template <class T> [[nodiscard]] static JsonResult<T> TryFromText(std::string_view text) {
        try {
            return FromText<T>(text);
        } catch (const JsonError& error) {
            return error;
        }
    }

    template <class T> [[nodiscard]] static JsonResult<T> TryFromJson(const OrderedJson& document) {
        try {
            return FromJson<T>(document);
        } catch (const JsonError& error) {
            return error;
        }
    }
};

} // namespace Engine
