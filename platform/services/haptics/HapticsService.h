// The haptics stand-in, one per runtime: the library's global switch, its initialisation and the
// preset patterns, each play recorded (the desktop has nothing to vibrate). A preset played while the
// switch is off is ignored, as the library does.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"

#include <vector>

namespace Services::Haptics {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8
};

constexpr auto EnumEntries(HapticPreset) {
    return std::array{std::pair{HapticPreset::Selection, std::string_view{"Selection"}},
                      std::pair{HapticPreset::Success, std::string_view{"Success"}},
                      std::pair{HapticPreset::Warning, std::string_view{"Warning"}},
                      std::pair{HapticPreset::Failure, std::string_view{"Failure"}},
                      std::pair{HapticPreset::LightImpact, std::string_view{"LightImpact"}},
                      std::pair{HapticPreset::MediumImpact, std::string_view{"MediumImpact"}},
                      std::pair{HapticPreset::HeavyImpact, std::string_view{"HeavyImpact"}},
                      std::pair{HapticPreset::RigidImpact, std::string_view{"RigidImpact"}},
                      std::pair{HapticPreset::SoftImpact, std::string_view{"SoftImpact"}}};
}

class HapticsService final : public Engine::RuntimeSystem {
public:
    explicit HapticsService(Engine::Runtime&) {}

    [[nodiscard]] static HapticsService& Current();

    // The global switch; on by default.
    [[nodiscard]] bool HapticsActive() const { return _active; }
    void SetHapticsActive(bool active) { _active = active; }

    void Initialize() { ++_initializeCount; }
    [[nodiscard]] bool IsInitialized() const { return _initializeCount > 0; }
    void PlayPreset(HapticPreset preset);

    // Recorder.
    [[nodiscard]] const std::vector<HapticPreset>& Played() const { return _played; }
    [[nodiscard]] int InitializeCount() const { return _initializeCount; }
    void ClearRecord() { _played.clear(); }

private:
    bool _active = true;
    int _initializeCount = 0;
    std::vector<HapticPreset> _played;
};

} // namespace Services::Haptics
