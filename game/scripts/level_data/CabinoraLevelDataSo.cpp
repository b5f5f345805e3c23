// Level records: the skip test, the entry checks that only report, and loading a folder with reports.
#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include "game/scripts/level_data/AssetChecks.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

#include <set>
#include <tuple>

using namespace AssetChecks;

namespace {

// Checks level records and loads a folder of them. Validate returns the first cabin-size fault,
// CheckEntries gathers the faults of single passengers and cells without changing the record, and
// LoadAll logs those faults yet still returns the level. CellKey orders cells by column, then row,
// which lets CheckEntries keep the occupied ones in a std::set.
struct CellKey {
    int column;
    int row;
    friend bool operator<(const CellKey& a, const CellKey& b) {
        return std::tie(a.column, a.row) < std::tie(b.column, b.row);
    }
};

} // namespace

// Columns are tested before rows and only the first fault is returned, so a record with 0 columns
// and 12 rows is reported for its columns alone. With limits of 6 and 10, a 6 x 10 cabin passes
// and a 7 x 10 one does not.
std::optional<Engine::AssetIssue> CabinoraLevelDataSo::Validate(const CabinoraLevelDataSo& level) {
    const LevelGridData& grid = level._levelInfo.GridData;
    if (grid.Columns < 1 || grid.Columns > LevelGridData::MaxColumns)
        return Engine::AssetIssue{"LevelInfo.GridData.Columns",
                                  "a cabin has 1 to " + std::to_string(LevelGridData::MaxColumns) +
                                      " columns, got " + std::to_string(grid.Columns)};
    if (grid.Rows < 1 || grid.Rows > LevelGridData::MaxRows)
        return Engine::AssetIssue{"LevelInfo.GridData.Rows", "a cabin has 1 to " +
                                                                 std::to_string(LevelGridData::MaxRows) +
                                                                 " rows, got " + std::to_string(grid.Rows)};
    return std::nullopt;
}

std::vector<Engine::AssetIssue> CabinoraLevelDataSo::CheckEntries() const {
    std::vector<Engine::AssetIssue> issues;
    const ::LevelInfo& info = _levelInfo;
    const LevelGridData& grid = info.GridData;
    const std::string gridText = std::to_string(grid.Columns) + " x " + std::to_string(grid.Rows);

    if (!Known(info.AeroplaneType))
        issues.push_back({"LevelInfo.AeroplaneType", Unknown("aeroplane type", info.AeroplaneType)});

    for (std::size_t i = 0; i < info.Passengers.size(); ++i) {
        const auto& passenger = info.Passengers[i];
        const std::string member = "LevelInfo.Passengers[" + std::to_string(i) + "]";
        if (passenger.Empty())
            issues.push_back({member, "no passenger asset given"});
        else if (!passenger.Get())
            issues.push_back({member, "passenger asset '" + passenger.Path() + "' did not load"});
    }

    // Cells taken by the entries before, to report the clashes that spawning will skip.
    std::set<CellKey> taken;
    for (std::size_t i = 0; i < grid.CellsData.size(); ++i) {
        const GridCellData& cell = grid.CellsData[i];
        const std::string member = "LevelInfo.GridData.CellsData[" + std::to_string(i) + "]";
        // Stays empty when the asset is not given or did not load. The anchor is still checked
        // then, but the footprint tests are skipped and the entry claims no cells.
        std::optional<glm::ivec2> size;
        if (cell.IsSeatObject()) {
            if (cell.GridObject.Empty())
                issues.push_back({member + ".GridObject", "no seat-block asset given"});
            else if (auto block = cell.GridObject.Get())
                size = block->ObjectSize();
            else
                issues.push_back({member + ".GridObject",
                                  "seat-block asset '" + cell.GridObject.Path() + "' did not load"});
        } else if (cell.IsObstacleObject()) {
            if (cell.Obstacle.Empty())
                issues.push_back({member + ".Obstacle", "no obstacle asset given"});
            else if (auto obstacle = cell.Obstacle.Get())
                size = obstacle->ObstacleSize;
            else
                issues.push_back(
                    {member + ".Obstacle", "obstacle asset '" + cell.Obstacle.Path() + "' did not load"});
        } else {
            issues.push_back({member + ".AssetType",
                              Unknown("asset type", cell.AssetType) + "; the entry places nothing"});
            continue;
        }

        const glm::ivec3 anchor = cell.CellPosition;
        // Cells count from 0, so in a cabin of 3 columns the last valid x is 2. The x component is
        // the column and z the row.
        if (anchor.x < 0 || anchor.z < 0 || anchor.x >= grid.Columns || anchor.z >= grid.Rows) {
            issues.push_back({member + ".CellPosition",
                              "cell " + CellText(anchor) + " lies outside the " + gridText + " cabin"});
            continue;
        }
        if (!size)
            continue;
        // Size is (rows, columns), so size->x extends the row and size->y the column. In a 3 x 6
        // cabin a (1, 2) block anchored at column 1 fits, since 1 + 2 = 3, but at column 2 it
        // reaches 4 and sticks out.
        if (anchor.z + size->x > grid.Rows || anchor.x + size->y > grid.Columns) {
            issues.push_back({member + ".CellPosition", "a block of size " + SizeText(*size) + " at " +
                                                            CellText(anchor) + " sticks out of the " +
                                                            gridText + " cabin"});
            continue;
        }
        // The whole footprint is tested before any cell is inserted, so a clashing entry claims
        // nothing and cannot cause further clashes for later entries.
        bool clash = false;
        for (int r = 0; r < size->x && !clash; ++r)
            for (int c = 0; c < size->y && !clash; ++c)
                clash = taken.contains(CellKey{anchor.x + c, anchor.z + r});
        if (clash) {
            issues.push_back({member + ".CellPosition",
                              "cells at " + CellText(anchor) + " are already taken by an earlier entry"});
            continue;
        }
        // Only entries that passed every test above get here, so each inserted cell lies inside
        // the cabin.
        for (int r = 0; r < size->x; ++r)
            for (int c = 0; c < size->y; ++c)
                taken.insert(CellKey{anchor.x + c, anchor.z + r});
    }
    return issues;
}

std::vector<std::shared_ptr<CabinoraLevelDataSo>> CabinoraLevelDataSo::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<CabinoraLevelDataSo>> levels;
    for (const std::string& path : Engine::Assets::List(folder)) {
        auto level = Engine::Assets::Load<CabinoraLevelDataSo>(path);
        // A record that gives no level is left out, so a position in the result need not match its
        // position in the folder listing.
        if (!level)
            continue;
        // Entry faults are logged only; the level is added below however many there are.
        for (const Engine::AssetIssue& issue : level->CheckEntries())
            Engine::Log::Error("Level asset '" + path + "': " + issue.member + ": " + issue.message);
        levels.push_back(std::move(level));
    }
    return levels;
}
