// The merge toolkit's identities: of a mergeable object (its level and sport), of a tile within its base,
// and of a base (its number and whose base it is). Each is the nested record of the class it names
// (KvMergeableObject::MergeableObjectId, KvTile::TileId, KvTilesBase::BaseId and ::BaseType); they are
// declared here because those classes are identifiers over them, and a base class cannot name a type
// nested in the class it starts.
//
// All three are stored in saved tiles as JSON objects with their fields in this order and enumerations
// as integers.
#pragma once

#include "toolkit/systems/merger_api/KvMergerConstants.h"

#include "engine/data/JsonField.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace KvMergerIds {

// Whose base it is. The names appear in the saved-tile key ("Player 1").
enum class BaseType { Player = 0, Allies = 1, Enemy = 2 };

constexpr auto EnumEntries(BaseType) {
    using P = std::pair<BaseType, std::string_view>;
    return std::array{P{BaseType::Player, "Player"}, P{BaseType::Allies, "Allies"},
                      P{BaseType::Enemy, "Enemy"}};
}

struct MergeableObjectId {
    using Sports = KvMergerConstants::Enums::Sports;

    // The object's level in its chain; level 1 is what a base buys.
    int id = 0;
    Sports sportsType{};

    constexpr MergeableObjectId() = default;
    constexpr MergeableObjectId(int level, Sports sport) : id(level), sportsType(sport) {}
    void SetId(int level, Sports sport) {
        id = level;
        sportsType = sport;
    }

    [[nodiscard]] bool Equals(const MergeableObjectId& other) const { return *this == other; }
    friend bool operator==(const MergeableObjectId&, const MergeableObjectId&) = default;
    [[nodiscard]] int GetHashCode() const { return id ^ static_cast<int>(sportsType); }

    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"id", &MergeableObjectId::id},
                   Engine::JsonField{"sportsType", &MergeableObjectId::sportsType}};
};

struct TileId {
    int id = 0;

    constexpr TileId() = default;
    constexpr explicit TileId(int tileId) : id(tileId) {}
    void SetId(int tileId) { id = tileId; }
    // The id as decimal text.
    [[nodiscard]] std::string GetName() const;

    friend bool operator==(const TileId&, const TileId&) = default;
    [[nodiscard]] int GetHashCode() const { return id; }

    static constexpr auto Fields = std::tuple{Engine::JsonField{"id", &TileId::id}};
};

struct BaseId {
    int baseId = 0;
    BaseType baseType = BaseType::Player;

    constexpr BaseId() = default;
    constexpr BaseId(int number, BaseType type) : baseId(number), baseType(type) {}
    void SetId(int number, BaseType type) {
        baseId = number;
        baseType = type;
    }

    friend bool operator==(const BaseId&, const BaseId&) = default;
    [[nodiscard]] int GetHashCode() const { return baseId ^ static_cast<int>(baseType); }

    static constexpr auto Fields = std::tuple{Engine::JsonField{"baseId", &BaseId::baseId},
                                              Engine::JsonField{"baseType", &BaseId::baseType}};
};

} // namespace KvMergerIds

template <> struct std::hash<KvMergerIds::MergeableObjectId> {
    std::size_t operator()(const KvMergerIds::MergeableObjectId& value) const noexcept {
        return static_cast<std::size_t>(value.GetHashCode());
    }
};
template <> struct std::hash<KvMergerIds::TileId> {
    std::size_t operator()(const KvMergerIds::TileId& value) const noexcept {
        return static_cast<std::size_t>(value.GetHashCode());
    }
};
template <> struct std::hash<KvMergerIds::BaseId> {
    std::size_t operator()(const KvMergerIds::BaseId& value) const noexcept {
        return static_cast<std::size_t>(value.GetHashCode());
    }
};
