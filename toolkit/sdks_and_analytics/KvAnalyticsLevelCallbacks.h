// KvAnalyticsLevelCallbacks: the level-won and level-lost callbacks the analytics back ends hear. The
// toolkit owns them so it needs nothing of the game; the game's level flow fires them, its own static
// callbacks being these same objects:
//
//     static inline Engine::Event<>& OnLevelComplete = KvAnalyticsLevelCallbacks::OnLevelComplete;
#pragma once

#include "engine/core/Event.h"

class KvAnalyticsLevelCallbacks {
public:
    static inline Engine::Event<> OnLevelComplete;
    static inline Engine::Event<> OnLevelFailed;
};
