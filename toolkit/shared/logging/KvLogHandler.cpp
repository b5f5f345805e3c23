/*
 * Applies the editor's flag to the engine log once, in Awake.
 */
#include "toolkit/shared/logging/KvLogHandler.h"

#include "engine/core/Log.h"

void KvLogHandler::Awake() {
    Engine::Log::SetEnabled(enableLogs);
}
