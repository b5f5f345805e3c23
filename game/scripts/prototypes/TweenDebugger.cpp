// The per-frame tween count.
#include "game/scripts/prototypes/TweenDebugger.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <string>

// Reads the playing-tween count afresh each frame and logs it as one line.
void TweenDebugger::Update() {
    Engine::Log::Info(LinePrefix + std::to_string(Engine::Tweens::PlayingCount()));
}
