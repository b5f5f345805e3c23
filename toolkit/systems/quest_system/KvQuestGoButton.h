// KvQuestGoButton: the go button of a quest row that is not complete yet; it closes the quest panel so
// the player can get on with the quest. Listeners know it by its class.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"

namespace Korvane::Systems::Quest {

class KvQuestGoButton : public KvUIButton {};

} // namespace Korvane::Systems::Quest
