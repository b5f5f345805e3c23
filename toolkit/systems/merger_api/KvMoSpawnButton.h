// KvMoSpawnButton: the merge level's purchase button. Its click raises the toolkit's button record, which
// the merge level manager turns into a purchase for the player's base.
#pragma once

#include "toolkit/systems/merger_api/KvMergerButtonBase.h"

class KvMoSpawnButton : public KvMergerButtonBase {};
