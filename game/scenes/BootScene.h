// BootScene: the first scene of the build. It holds the run-long managers, each on an object of its
// own (they move to the kept objects as they wake, so the menu's single load leaves them alone), and
// the loading screen whose Loading component brings in the menu and the gameplay scene. Register it
// before any other scene.
#pragma once

#include <string_view>

class BootScene {
public:
    static constexpr std::string_view Name = "Boot";
    // Seconds the loading bar takes to fill.
    static constexpr int LoadingTime = 3;
    // The privacy text the menu's Privacy button opens, under the asset folder.
    static constexpr std::string_view PrivacyPolicyAsset = "Privacy/PrivacyPolicy.html";

    static void Register();
    static void Build();
};
