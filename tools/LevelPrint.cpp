// level_print: prints level records as text with their fewest-move solution, for designers.
//
//     level_print                 every record in the asset folder's Levels/, in file order
//     level_print 7 12            the records with those ids
//     level_print draft.json      a record file anywhere (its block and passenger assets come from the root)
//     --assets DIR                another asset root;  --max-states N  the solver's position cap
#include "tools/ToolRuntime.h"

#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelText.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string assets;
    LevelSolving::SolverLimits limits;
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--max-states" && i + 1 < argc) {
            limits.maxStates = static_cast<std::size_t>(std::strtoull(argv[++i], nullptr, 10));
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: level_print [--assets DIR] [--max-states N] [ID | FILE.json]...\n";
            return 0;
        } else {
            wanted.push_back(arg);
        }
    }

    int failures = 0;
    {
        ToolRuntime tool(assets);
        std::vector<std::shared_ptr<CabinoraLevelDataSo>> levels;
        if (wanted.empty())
            levels = CabinoraLevelDataSo::LoadAll();
        for (const std::string& name : wanted)
            if (auto level = ToolRuntime::FindLevel(name))
                levels.push_back(std::move(level));
            else
                ++failures;
        for (const auto& level : levels) {
            const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(*level, limits);
            std::cout << LevelSolving::LevelText::Describe(*level, &solution) << '\n';
            if (!solution.solved)
                ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
