// Recorded haptic presets behind the global switch.
#include "services/haptics/HapticsService.h"

namespace Services::Haptics {

HapticsService& HapticsService::Current() {
    return Engine::Runtime::Current().Get<HapticsService>();
}

void HapticsService::PlayPreset(HapticPreset preset) {
    if (_active)
        _played.push_back(preset);
}

} // namespace Services::Haptics
