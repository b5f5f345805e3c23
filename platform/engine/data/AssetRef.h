// A reference from one asset to another by path. It is written as the path text (null when empty) and
// resolves through Assets::Load on each Get, so it always sees the cache's current object.
#pragma once

#include "engine/data/Assets.h"
#include "engine/data/JsonCodec.h"

#include <memory>
#include <string>

namespace Engine {

template <class T> class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool Empty() const { return _path.empty(); }
    // Null when empty or when the asset fails to load (the load logs why).
    [[nodiscard]] std::shared_ptr<T> Get() const { return _path.empty() ? nullptr : Assets::Load<T>(_path); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;

private:
    std::string _path;
};

template <class T> struct JsonCodec<AssetRef<T>> {
    static void Write(OrderedJson& out, const AssetRef<T>& value) {
        if (value.Empty())
            out = nullptr;
        else
            out = value.Path();
    }
    static void Read(const OrderedJson& in, AssetRef<T>& value, const JsonPath& path) {
        if (in.is_null()) {
            value = AssetRef<T>();
            return;
        }
        if (!in.is_string())
            JsonDetail::Mismatch(path, "asset path", in);
        value = AssetRef<T>(in.get<std::string>());
    }
};

} // namespace Engine
