// The haptics stand-in: presets are recorded only while the global switch is on.
#include "services/haptics/HapticsService.h"

#include "services/tests/ServicesFixture.h"

using namespace Services::Haptics;

namespace {

// Checks that presets are recorded while the switch is on and dropped, not queued, while it is
// off, and that the switch and the record belong to one runtime.
class HapticsServiceTest : public ServicesTest::ServicesFixture {};

TEST_F(HapticsServiceTest, PresetsPlayOnlyWhileTheSwitchIsOn) {
    auto& haptics = HapticsService::Current();
    EXPECT_TRUE(haptics.HapticsActive());
    haptics.Initialize();
    haptics.PlayPreset(HapticPreset::Selection);
    haptics.SetHapticsActive(false);
    haptics.PlayPreset(HapticPreset::RigidImpact);
    haptics.SetHapticsActive(true);
    // The same preset as the dropped one, so a single RigidImpact in the record shows that the
    // earlier call left nothing behind.
    haptics.PlayPreset(HapticPreset::RigidImpact);
    EXPECT_EQ(haptics.Played(),
              (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::RigidImpact}));
    EXPECT_EQ(haptics.InitializeCount(), 1);
}

TEST_F(HapticsServiceTest, EachRuntimeStartsWithAFreshRecord) {
    HapticsService::Current().SetHapticsActive(false);
    // Destroyed first, because assigning the new runtime directly would build it while the old one
    // was still alive.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_TRUE(HapticsService::Current().HapticsActive());
    EXPECT_TRUE(HapticsService::Current().Played().empty());
}

} // namespace
