// MergeLevelScene<N>: the merge game's levels "Level 1" (football on a pitch), "Level 2" (boxing in a
// ring) and "Level 3" (basketball on a court), the scenes KvGameManager::LoadLevel loads. Each holds
// the player's base of six tiles, chained in their filling order, with its saving, the merge data of its
// sport, the merge manager, a merge listener that cheers each merge while the level is played, the enemy
// line and its referee, the home screen with Play, the play interface (level, power, points, the spawn
// button with its price and the fight button), the result panels and the fade, and last the merge level
// manager.
#pragma once

#include <array>
#include <string_view>

class MergeLevels {
public:
    static constexpr int Count = 3;
    static constexpr std::array<std::string_view, Count> SceneNames{"Level 1", "Level 2", "Level 3"};
    // Builds level 1 to Count.
    static void Build(int level);
    // The run's game manager with the merge game's settings, made when there is none yet, and the
    // points a first launch starts with.
    static void EnsureGameManager();
};

template <int N> class MergeLevelScene {
    static_assert(N >= 1 && N <= MergeLevels::Count);

public:
    static constexpr std::string_view Name = MergeLevels::SceneNames[N - 1];
    static void Build() { MergeLevels::Build(N); }
};
