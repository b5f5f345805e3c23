// ToolkitBehavioursDemo: the toolkit's reusable behaviours together in one small arena. A spawned
// spawner fills the spawn points with crates; the red rover, steered by swipes and taps toward the flag
// its destination holder keeps, searches for the nearest crate, which a green marker shows; a ball flies
// a bezier curve between two pads and turns solid where it lands; a training dummy takes hits that float
// as hit texts and drain its health bar; a filler fills and unfills below. The cameras are registered by
// role: a UI camera stacked over the main camera draws the flag's world-space sign, whose canvas asks
// for it.
#pragma once

#include <string_view>

class ToolkitBehavioursDemo {
public:
    static constexpr std::string_view Name = "ToolkitBehaviours";

    // Object names, for the tests that find them.
    static constexpr std::string_view FloorName = "Floor";
    static constexpr std::string_view RoverName = "Rover";
    static constexpr std::string_view MarkerName = "Nearest Marker";
    static constexpr std::string_view FlagName = "Destination Flag";
    static constexpr std::string_view SignName = "Goal Sign";
    static constexpr std::string_view UiCameraName = "UI Camera";
    static constexpr std::string_view RootSpawnerName = "Root Spawner";
    static constexpr std::string_view BallName = "Flying Ball";
    static constexpr std::string_view DummyName = "Training Dummy";
    static constexpr std::string_view HealthFillName = "Health Fill";
    static constexpr std::string_view FillerName = "Filler Fill";
    static constexpr std::string_view HitTextTemplate = "ToolkitDemoHitText";
    static constexpr std::string_view CrateTemplate = "ToolkitDemoCrate";
    static constexpr std::string_view CrateSpawnerTemplate = "ToolkitDemoCrateSpawner";
    static constexpr std::string_view TargetTag = "Target";

    static void Build();
};
