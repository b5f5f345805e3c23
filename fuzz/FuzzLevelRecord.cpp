// Level records as a designer's file gives them: parsed, validated and, when the loader would keep the
// record, built on a board of the real game (its spawning from the shipped block and obstacle
// templates) and its queue seated by real passengers running their A* seat search. No record may
// crash, hang or leak; one the loader keeps must fit the cabin sizes the scene can show.
#include "fuzz/FuzzEnvironment.h"

#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "tools/level_solver/LevelBoard.h"

#include "engine/data/Assets.h"
#include "engine/data/Json.h"

#include <cstdint>

namespace {

void Build(const CabinoraLevelDataSo& level) {
    const LevelGridData& grid = level.GridData();
    LevelSolving::LevelBoard board(level);
    FuzzEnvironment::Require(board.Rows() == grid.Rows && board.Columns() == grid.Columns,
                             "the board is not the record's size");
    for (std::size_t piece = 0; piece < board.Pieces().size(); ++piece)
        (void)board.Slides(piece);
    const LevelSolving::LevelBoard::Seating seating = board.SeatQueue();
    FuzzEnvironment::Require(seating.steps.size() <= level.Passengers().size(),
                             "more passengers seated than queued");
    for (const LevelSolving::SeatingStep& step : seating.steps)
        FuzzEnvironment::Require(step.seat.x >= 0 && step.seat.x < grid.Columns && step.seat.z >= 0 &&
                                     step.seat.z < grid.Rows,
                                 "a passenger sat outside the cabin");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment& environment = FuzzEnvironment::Get();
    Engine::Runtime& runtime = environment.Runtime();
    environment.BeginInput();
    // The cache keeps every path an input names, found or not; dropping it now and then keeps a long
    // run's memory flat without reading the shipped assets again for every input.
    static int inputs = 0;
    if (++inputs % 512 == 0)
        Engine::Assets::ClearCache();

    auto parsed = Engine::Json::TryFromText<CabinoraLevelDataSo>(FuzzEnvironment::Text(data, size));
    if (!parsed)
        return 0;
    const CabinoraLevelDataSo& level = parsed.Value();
    if (CabinoraLevelDataSo::Validate(level))
        return 0;
    const LevelGridData& grid = level.GridData();
    FuzzEnvironment::Require(grid.Columns >= 1 && grid.Columns <= LevelGridData::MaxColumns &&
                                 grid.Rows >= 1 && grid.Rows <= LevelGridData::MaxRows,
                             "a record the loader keeps has a cabin the scene cannot show");
    (void)level.CheckEntries();

    Build(level);
    // The runtime drops destroyed objects from its lists at the next frame; without frames every
    // board would make the next one's clean-up slower.
    runtime.StepFrames(1);
    return 0;
}
