// CabinoraLevelDataSo: a level record asset (Levels/*.json), {"LevelInfo": {...}}.
//
// Load-time checks come in two strengths. A level whose cabin has no cells at all, or more columns or
// rows than the gameplay scene is laid out for (LevelGridData::MaxColumns, MaxRows), is no level: the
// asset loader skips it (Validate). A bad entry inside an otherwise sound level (a cell outside the
// cabin, a footprint sticking out, a clash with an earlier entry, a block or passenger asset that did
// not load) is only reported, naming the file and the field, and spawning then leaves that entry out.
#pragma once

#include "game/scripts/level_data/LevelInfo.h"

#include "engine/data/AssetIssue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CabinoraLevelDataSo {
public:
    [[nodiscard]] const ::LevelInfo& LevelInfo() const { return _levelInfo; }
    void SetLevelInfo(::LevelInfo levelInfo) { _levelInfo = std::move(levelInfo); }

    [[nodiscard]] int Id() const { return _levelInfo.Id; }
    [[nodiscard]] ::AeroplaneType AeroplaneType() const { return _levelInfo.AeroplaneType; }
    [[nodiscard]] int LevelTimeInSeconds() const { return _levelInfo.levelTimeInSeconds; }
    [[nodiscard]] const std::vector<Engine::AssetRef<GridPassengerDataSo>>& Passengers() const {
        return _levelInfo.Passengers;
    }
    [[nodiscard]] const LevelGridData& GridData() const { return _levelInfo.GridData; }

    [[nodiscard]] static std::optional<Engine::AssetIssue> Validate(const CabinoraLevelDataSo& level);

    // Every entry-level fault, in file order; member paths start at "LevelInfo".
    [[nodiscard]] std::vector<Engine::AssetIssue> CheckEntries() const;

    // Loads every level record of a folder in file-name order, as the asset loader does, and logs
    // one error line per entry fault: "Level asset '<file>': <member>: <what>".
    [[nodiscard]] static std::vector<std::shared_ptr<CabinoraLevelDataSo>>
    LoadAll(std::string_view folder = "Levels/");

private:
    ::LevelInfo _levelInfo;

public:
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"LevelInfo", &CabinoraLevelDataSo::_levelInfo}};
};
