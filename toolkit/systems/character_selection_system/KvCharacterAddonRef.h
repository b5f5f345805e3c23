// KvCharacterAddonRef: a character's reference to one addon file, by path from the asset root. It is
// written as the path (null when empty) and resolves through the asset cache on each Get, so a
// character and the addons naming it as their owner load in any order.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

#include "engine/data/JsonCodec.h"

#include <memory>
#include <string>

class KvCharacterAddonRef {
public:
    KvCharacterAddonRef() = default;
    explicit KvCharacterAddonRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool Empty() const { return _path.empty(); }
    // Null when unset or when the file does not load (the load says why, once).
    [[nodiscard]] std::shared_ptr<KvCharacterAddonSo> Get() const;

    friend bool operator==(const KvCharacterAddonRef&, const KvCharacterAddonRef&) = default;

private:
    std::string _path;
};

namespace Engine {

template <> struct JsonCodec<KvCharacterAddonRef> {
    static void Write(OrderedJson& out, const KvCharacterAddonRef& value) {
        if (value.Empty())
            out = nullptr;
        else
            out = value.Path();
    }
    static void Read(const OrderedJson& in, KvCharacterAddonRef& value, const JsonPath& path) {
        if (in.is_null()) {
            value = KvCharacterAddonRef();
            return;
        }
        if (!in.is_string())
            JsonDetail::Mismatch(path, "asset path", in);
        value = KvCharacterAddonRef(in.get<std::string>());
    }
};

} // namespace Engine
