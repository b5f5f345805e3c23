// CabinSketch: small level records for the solver's own tests, drawn as text with the shipped block,
// obstacle and passenger assets. Rows are listed from the entrance row on, two characters a cell as
// LevelText draws them: a colour letter (upper case draggable, lower case fixed) and '=' when a double
// seat goes on into the next cell; '#' a speaker; '.' free. Passengers are colour letters, front first.
#pragma once

#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include "engine/data/Json.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelSolving {

inline CabinoraLevelDataSo SketchLevel(int id, const std::vector<std::string>& rows,
                                       const std::string& queue) {
    const auto colorName = [](char letter) -> std::string {
        switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'B':
            return "Blue";
        case 'G':
            return "Green";
        case 'Y':
            return "Yellow";
        case 'R':
            return "Red";
        default:
            throw std::invalid_argument(std::string("no colour ") + letter);
        }
    };
    LevelInfo info;
    info.Id = id;
    info.GridData.Rows = static_cast<int>(rows.size());
    info.GridData.Columns = rows.empty() ? 0 : static_cast<int>(rows.front().size() / 2);
    for (int row = 0; row < info.GridData.Rows; ++row) {
        const std::string& line = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < info.GridData.Columns; ++column) {
            const char c = line[static_cast<std::size_t>(column) * 2];
            const bool joined = line[static_cast<std::size_t>(column) * 2 + 1] == '=';
            const bool startsBlock = column == 0 || line[static_cast<std::size_t>(column) * 2 - 1] != '=';
            if (c == '.' || !startsBlock)
                continue;
            GridCellData cell;
            cell.CellPosition = {column, 0, row};
            if (c == '#') {
                cell.AssetType = GridCellAssetType::Obstacle;
                cell.Interactable = false;
                cell.Obstacle = Engine::AssetRef<GridObstacleSo>("Obstacles/Speaker");
            } else {
                cell.GridObject = Engine::AssetRef<GridObjectDataSo>(
                    std::string("SeatBlocks/") + (joined ? "DoubleSeat_" : "SingleSeat_") + colorName(c));
                cell.Interactable = std::isupper(static_cast<unsigned char>(c)) != 0;
            }
            info.GridData.CellsData.push_back(cell);
        }
    }
    for (char c : queue)
        info.Passengers.emplace_back("Passengers/Passenger_" + colorName(c));
    CabinoraLevelDataSo level;
    level.SetLevelInfo(std::move(info));
    return level;
}

} // namespace LevelSolving
