// ToolRuntime: what a command-line tool needs before it builds boards: an engine runtime on a virtual
// clock, an in-memory store, a quiet log that still prints errors, and the asset root.
#pragma once

#include "game/scripts/level_data/CabinoraLevelDataSo.h"

#include "engine/core/Runtime.h"

#include <memory>
#include <optional>
#include <string>

class ToolRuntime {
public:
    // An empty root keeps the build's asset folder.
    explicit ToolRuntime(const std::string& assetRoot);
    ~ToolRuntime();
    ToolRuntime(const ToolRuntime&) = delete;
    ToolRuntime& operator=(const ToolRuntime&) = delete;

    // A level by number (the first record in Levels/ with that id) or by the path of a record file,
    // which may lie outside the asset root; the assets it names are read from the root.
    [[nodiscard]] static std::shared_ptr<CabinoraLevelDataSo> FindLevel(const std::string& numberOrFile);

private:
    std::unique_ptr<Engine::Runtime> _runtime;
};
