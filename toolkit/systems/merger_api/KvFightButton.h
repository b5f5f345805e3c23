// KvFightButton: the merge level's fight button. Its click raises the toolkit's button record (the level
// manager stops dragging) and, bound in the scene, Fight, which sends the fight command.
#pragma once

#include "toolkit/systems/merger_api/KvMergerButtonBase.h"

class KvFightButton : public KvMergerButtonBase {
public:
    void Fight();
};
