// How grid cells (integer triples) and block sizes (integer pairs) appear in data assets: as
// {"x": 1, "y": 0, "z": 2}, the form designers see, or as a short array [1, 0, 2]. In the object form a
// missing component keeps its default, so a size may leave out what it does not change.
#pragma once

#include "engine/data/JsonCodec.h"

#include <glm/glm.hpp>

#include <cstddef>

namespace Engine {

namespace GridVectorJsonDetail {

template <int N> void WriteVector(OrderedJson& out, const glm::vec<N, int>& value) {
    static constexpr const char* names[] = {"x", "y", "z"};
    out = OrderedJson::object();
    for (int i = 0; i < N; ++i)
        out[names[i]] = value[i];
}

template <int N> void ReadVector(const OrderedJson& in, glm::vec<N, int>& value, const JsonPath& path) {
    static constexpr const char* names[] = {"x", "y", "z"};
    if (in.is_array()) {
        if (in.size() != static_cast<std::size_t>(N))
            throw JsonError(path.ToString(),
                            "expected " + std::to_string(N) + " integers, got " + std::to_string(in.size()));
        for (int i = 0; i < N; ++i)
            JsonCodec<int>::Read(in[static_cast<std::size_t>(i)], value[i],
                                 JsonPath(path, static_cast<std::size_t>(i)));
        return;
    }
    if (!in.is_object())
        JsonDetail::Mismatch(path, "object with x, y" + std::string(N == 3 ? ", z" : ""), in);
    for (int i = 0; i < N; ++i) {
        auto it = in.find(names[i]);
        if (it != in.end())
            JsonCodec<int>::Read(*it, value[i], JsonPath(path, std::string_view(names[i])));
    }
}

} // namespace GridVectorJsonDetail

template <> struct JsonCodec<glm::ivec3> {
    static void Write(OrderedJson& out, const glm::ivec3& value) {
        GridVectorJsonDetail::WriteVector<3>(out, value);
    }
    static void Read(const OrderedJson& in, glm::ivec3& value, const JsonPath& path) {
        GridVectorJsonDetail::ReadVector<3>(in, value, path);
    }
};

template <> struct JsonCodec<glm::ivec2> {
    static void Write(OrderedJson& out, const glm::ivec2& value) {
        GridVectorJsonDetail::WriteVector<2>(out, value);
    }
    static void Read(const OrderedJson& in, glm::ivec2& value, const JsonPath& path) {
        GridVectorJsonDetail::ReadVector<2>(in, value, path);
    }
};

} // namespace Engine
