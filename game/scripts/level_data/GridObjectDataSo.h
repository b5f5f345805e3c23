// GridObjectDataSo: a seat-block asset (SeatBlocks/*.json). Obstacle templates carry one too, sized
// like the obstacle, because an obstacle stands on the board through a block component.
#pragma once

#include "game/scripts/level_data/GridObjectData.h"
#include "game/scripts/level_data/SeatTypes.h"

#include "engine/data/AssetIssue.h"

#include <optional>
#include <string>

class GridObjectDataSo {
public:
    GridObjectData gridObjectData;

    [[nodiscard]] ::SeatTypes SeatType() const { return _seatType; }
    void SetSeatType(::SeatTypes seatType) { _seatType = seatType; }

    [[nodiscard]] int Id() const { return gridObjectData.Id; }
    [[nodiscard]] Colors Color() const { return gridObjectData.color; }
    [[nodiscard]] glm::ivec2 ObjectSize() const { return gridObjectData.Size; }
    [[nodiscard]] const std::optional<std::string>& ObjectPrefab() const {
        return gridObjectData.ObjectPrefab;
    }

    // An unknown colour or seat type, or a footprint with a component below 1, makes the asset unusable:
    // the asset loader skips it and names the field.
    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const GridObjectDataSo& asset);

private:
    ::SeatTypes _seatType = ::SeatTypes::SingleSeat;

public:
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"gridObjectData", &GridObjectDataSo::gridObjectData},
                   Engine::JsonField{"SeatType", &GridObjectDataSo::_seatType}};
};
