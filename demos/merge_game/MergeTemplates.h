// MergeTemplates: the merge game's templates, built from primitive shapes: a mergeable piece for each
// sport and level ("Merge_Football_2"), the fighter each sport's pieces send ("Merge_Fighter_Football"),
// and the tile ("Merge_Tile") with its link in the base's chain of tiles. A piece stands on a plinth
// coloured by its level, with one gold pip per level, and grows with its level; the merge data assets in
// assets/Merge name them.
#pragma once

#include "toolkit/systems/merger_api/KvMergerConstants.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"

#include "engine/core/Color.h"

#include <string>

class MergeTemplates {
public:
    using Sports = KvMergerConstants::Enums::Sports;

    // The layers the pointer and the pieces' tile search see.
    static constexpr int TileLayer = 12;
    static constexpr int PieceLayer = 13;
    static constexpr int Levels = 4;
    // The player's base, the only one a piece may go to.
    static constexpr KvMergerIds::BaseId PlayerBase{1, KvMergerIds::BaseType::Player};

    static void Register();

    [[nodiscard]] static std::string PieceName(Sports sport, int level);
    [[nodiscard]] static std::string FighterName(Sports sport);
    // "Merge/Football" and so on.
    [[nodiscard]] static std::string DataPath(Sports sport);
    // What a piece of this level weighs in a fight: a merged pair is worth more than its halves.
    [[nodiscard]] static int Power(int level);
    [[nodiscard]] static Engine::Color LevelColor(int level);
    [[nodiscard]] static Engine::Color SportColor(Sports sport);
};
