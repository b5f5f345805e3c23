// KvCharacterAddonAsset: one addon file as the asset cache holds it. The file names its asset class in
// "Class" ("KvCharacterHatsAddonSo", ... or the base "KvCharacterAddonSo"); the rest is that class's
// fields, read over the class's own defaults:
//
//     {"Class": "KvCharacterHatsAddonSo",
//      "CharacterAddon": {"Id": 0, "Icon": "hat_cap", "Character": "CharactersData/Ada"}}
//
// One file loads into one addon object, so every character listing the file shares it.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

#include "engine/data/AssetIssue.h"
#include "engine/data/JsonCodec.h"

#include <memory>
#include <optional>
#include <string_view>

class KvCharacterAddonAsset {
public:
    static constexpr std::string_view ClassMember = "Class";

    KvCharacterAddonAsset() = default;
    explicit KvCharacterAddonAsset(std::shared_ptr<KvCharacterAddonSo> addon) : _addon(std::move(addon)) {}

    [[nodiscard]] const std::shared_ptr<KvCharacterAddonSo>& Addon() const { return _addon; }

    // The kind must be one of the nine and, for a kind asset, its own; prices and ad counts are not
    // negative.
    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const KvCharacterAddonAsset& asset);

    // Reads the file's text into the class it names; throws JsonError naming the member at fault.
    static void Read(const Engine::OrderedJson& in, KvCharacterAddonAsset& asset,
                     const Engine::JsonPath& path);
    static void Write(Engine::OrderedJson& out, const KvCharacterAddonAsset& asset);

private:
    std::shared_ptr<KvCharacterAddonSo> _addon;
};

namespace Engine {

template <> struct JsonCodec<KvCharacterAddonAsset> {
    static void Write(OrderedJson& out, const KvCharacterAddonAsset& value) {
        KvCharacterAddonAsset::Write(out, value);
    }
    static void Read(const OrderedJson& in, KvCharacterAddonAsset& value, const JsonPath& path) {
        KvCharacterAddonAsset::Read(in, value, path);
    }
};

} // namespace Engine
