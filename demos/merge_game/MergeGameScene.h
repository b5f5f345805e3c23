// MergeGameScene: the merge game's start scene "MergeGame": a splash that, after its wait, fades to
// black and loads the current level through the toolkit's "Loading" scene. It holds the run's game
// manager (three levels) and the test keys (Space fights, N buys), kept for the whole run.
#pragma once

#include <string_view>

class MergeGameScene {
public:
    static constexpr std::string_view Name = "MergeGame";
    static void Build();
};
