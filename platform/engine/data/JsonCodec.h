// How each member type is written to and read from a JSON value. Records (types with a static `Fields`
// tuple of JsonField), bool, integers, floating point, std::string, enums (as their integer),
// std::vector, std::optional, std::map<std::string, T> and raw ordered_json values are covered here.
// Another type joins by specialising JsonCodec<T> with the same two static functions:
//     static void Write(Engine::OrderedJson& out, const T& value);
//     static void Read(const Engine::OrderedJson& in, T& value, const Engine::JsonPath& path);
// Read throws JsonError naming `path` when the value does not fit; members absent from the document
// are never visited, so they keep whatever the record's initialisers gave them.
#pragma once

#include "engine/data/JsonError.h"
#include "engine/data/JsonField.h"
#include "engine/data/JsonPath.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

using OrderedJson = nlohmann::ordered_json;

template <class T> struct JsonCodec;

template <class T>
concept JsonRecord = requires {
    std::tuple_size<std::remove_cvref_t<decltype(T::Fields)>>::value;
};

namespace JsonDetail {

[[noreturn]] inline void Mismatch(const JsonPath& path, std::string_view expected, const OrderedJson& got) {
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += got.is_number() ? "number" : got.type_name();
    throw JsonError(path.ToString(), std::move(message));
}

// The shortest decimal that reads back as the same float, held as the double nearest to it, so the
// document shows 0.1 rather than the float's exact binary value 0.100000001490116...
[[nodiscard]] inline double ShortestDouble(float value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

} // namespace JsonDetail

template <> struct JsonCodec<bool> {
    static void Write(OrderedJson& out, bool value) { out = value; }
    static void Read(const OrderedJson& in, bool& value, const JsonPath& path) {
        if (!in.is_boolean())
            JsonDetail::Mismatch(path, "boolean", in);
        value = in.get<bool>();
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct JsonCodec<T> {
    static void Write(OrderedJson& out, T value) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    }
    static void Read(const OrderedJson& in, T& value, const JsonPath& path) {
        if (in.is_number_unsigned()) {
            auto v = in.get<std::uint64_t>();
            if (!std::in_range<T>(v))
                throw JsonError(path.ToString(), "integer out of range");
            value = static_cast<T>(v);
        } else if (in.is_number_integer()) {
            auto v = in.get<std::int64_t>();
            if (!std::in_range<T>(v))
                throw JsonError(path.ToString(), "integer out of range");
            value = static_cast<T>(v);
        } else if (in.is_number_float()) {
            // Hand-edited files say 3.0 or 1e3 now and then; a whole number that fits is accepted.
            double d = in.get<double>();
            if (d != std::trunc(d))
                throw JsonError(path.ToString(), "expected integer, got a fraction");
            // 2^63 and 2^64 are exact doubles, so these bounds are safe to compare against.
            constexpr double lo = std::is_signed_v<T> ? -9223372036854775808.0 : 0.0;
            constexpr double hi = std::is_signed_v<T> ? 9223372036854775808.0 : 18446744073709551616.0;
            if (!(d >= lo && d < hi))
                throw JsonError(path.ToString(), "integer out of range");
            if constexpr (std::is_signed_v<T>) {
                auto v = static_cast<std::int64_t>(d);
                if (!std::in_range<T>(v))
                    throw JsonError(path.ToString(), "integer out of range");
                value = static_cast<T>(v);
            } else {
                auto v = static_cast<std::uint64_t>(d);
                if (!std::in_range<T>(v))
                    throw JsonError(path.ToString(), "integer out of range");
                value = static_cast<T>(v);
            }
        } else {
            JsonDetail::Mismatch(path, "integer", in);
        }
    }
};

// JSON has no NaN or infinity: a non-finite value is written as null, and null reads back as NaN.
template <std::floating_point T> struct JsonCodec<T> {
    static void Write(OrderedJson& out, T value) {
        if (!std::isfinite(value))
            out = nullptr;
        else if constexpr (std::same_as<T, float>)
            out = JsonDetail::ShortestDouble(value);
        else
            out = static_cast<double>(value);
    }
    static void Read(const OrderedJson& in, T& value, const JsonPath& path) {
        if (in.is_null()) {
            value = std::numeric_limits<T>::quiet_NaN();
            return;
        }
        if (!in.is_number())
            JsonDetail::Mismatch(path, "number", in);
        double d = in.get<double>();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            throw JsonError(path.ToString(), "number out of range");
        value = static_cast<T>(d);
    }
};

template <> struct JsonCodec<std::string> {
    static void Write(OrderedJson& out, const std::string& value) { out = value; }
    static void Read(const OrderedJson& in, std::string& value, const JsonPath& path) {
        if (!in.is_string())
            JsonDetail::Mismatch(path, "string", in);
        value = in.get_ref<const std::string&>();
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(OrderedJson& out, T value) {
        JsonCodec<Underlying>::Write(out, static_cast<Underlying>(value));
    }
    static void Read(const OrderedJson& in, T& value, const JsonPath& path) {
        Underlying raw{};
        JsonCodec<Underlying>::Read(in, raw, path);
        value = static_cast<T>(raw);
    }
};

// Free-form data passes through untouched.
template <> struct JsonCodec<OrderedJson> {
    static void Write(OrderedJson& out, const OrderedJson& value) { out = value; }
    static void Read(const OrderedJson& in, OrderedJson& value, const JsonPath&) { value = in; }
};

template <class T> struct JsonCodec<std::vector<T>> {
    static void Write(OrderedJson& out, const std::vector<T>& value) {
        out = OrderedJson::array();
        for (const auto& item : value) {
            OrderedJson element;
            JsonCodec<T>::Write(element, item);
            out.push_back(std::move(element));
        }
    }
    static void Read(const OrderedJson& in, std::vector<T>& value, const JsonPath& path) {
        if (!in.is_array())
            JsonDetail::Mismatch(path, "array", in);
        std::vector<T> items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            JsonPath at(path, i);
            T item{};
            JsonCodec<T>::Read(in[i], item, at);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
};

// Absent is null (or a missing member); present-but-empty stays present.
template <class T> struct JsonCodec<std::optional<T>> {
    static void Write(OrderedJson& out, const std::optional<T>& value) {
        if (value)
            JsonCodec<T>::Write(out, *value);
        else
            out = nullptr;
    }
    static void Read(const OrderedJson& in, std::optional<T>& value, const JsonPath& path) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (!value)
            value.emplace();
        JsonCodec<T>::Read(in, *value, path);
    }
};

template <class T> struct JsonCodec<std::map<std::string, T>> {
    static void Write(OrderedJson& out, const std::map<std::string, T>& value) {
        out = OrderedJson::object();
        for (const auto& [key, item] : value)
            JsonCodec<T>::Write(out[key], item);
    }
    static void Read(const OrderedJson& in, std::map<std::string, T>& value, const JsonPath& path) {
        if (!in.is_object())
            JsonDetail::Mismatch(path, "object", in);
        std::map<std::string, T> items;
        for (const auto& [key, item] : in.items()) {
            JsonPath at(path, std::string_view(key));
            JsonCodec<T>::Read(item, items[key], at);
        }
        value = std::move(items);
    }
};

template <JsonRecord T> struct JsonCodec<T> {
    static void Write(OrderedJson& out, const T& value) {
        out = OrderedJson::object();
        std::apply([&](const auto&... field) { (WriteField(out, value, field), ...); }, T::Fields);
    }
    static void Read(const OrderedJson& in, T& value, const JsonPath& path) {
        if (!in.is_object())
            JsonDetail::Mismatch(path, "object", in);
        std::apply([&](const auto&... field) { (ReadField(in, value, field, path), ...); }, T::Fields);
    }

private:
    template <class R, class M>
    static void WriteField(OrderedJson& out, const T& value, const JsonField<R, M>& field) {
        JsonCodec<M>::Write(out[field.name], value.*field.member);
    }
    template <class R, class M>
    static void ReadField(const OrderedJson& in, T& value, const JsonField<R, M>& field,
                          const JsonPath& path) {
        auto it = in.find(field.name);
        if (it == in.end())
            return;
        JsonPath at(path, std::string_view(field.name));
        JsonCodec<M>::Read(*it, value.*field.member, at);
    }
};

} // namespace Engine
