// The game's remote-configuration component.
#include "game/scripts/ads/CabinoraRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"

void CabinoraRemoteConfig::Awake() {
    // The base goes first, so the log shows the record its Awake leaves.
    KvFirebaseRemoteConfig::Awake();
    Engine::Log::Info(Engine::Json::ToText(gameData), this);
}
