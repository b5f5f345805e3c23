// Registration of the demo scenes: each demo adds its Register() call here.
#include "demos/DemoScenes.h"

#include "demos/PassengerQueueDemo.h"
#include "demos/PathFindingDemo.h"
#include "demos/PlacementDemo.h"
#include "demos/character_selection/CharacterSelectionScene.h"
#include "demos/merge_game/MergeGameScene.h"
#include "demos/merge_game/MergeLevelScene.h"
#include "demos/toolkit_behaviours/ToolkitBehavioursDemo.h"
#include "demos/toolkit_level/ToolkitLevelFlowScene.h"
#include "demos/toolkit_level/ToolkitLoadingScene.h"
#include "demos/toolkit_profile_quests/ToolkitProfileAndQuestsScene.h"
#include "demos/toolkit_widgets/ToolkitWidgetsScene.h"

#include "engine/core/SceneManager.h"

#include <string>

namespace {

std::vector<std::string_view>& Registered() {
    static std::vector<std::string_view> names;
    return names;
}

// Registers one demo scene under its name and remembers the name.
template <class Scene> void Add() {
    Engine::SceneManager::Register(std::string(Scene::Name), [] { Scene::Build(); });
    Registered().push_back(Scene::Name);
}

} // namespace

void DemoScenes::RegisterAll() {
    if (!Registered().empty())
        return;
    // Each demo scene class has a `static constexpr std::string_view Name` and a `static void Build()`.
    Add<PathFindingDemo>();
    Add<PassengerQueueDemo>();
    Add<PlacementDemo>();
    Add<ToolkitLoadingScene>();
    Add<ToolkitLevelFlowScene>();
    Add<ToolkitWidgetsScene>();
    Add<ToolkitProfileAndQuestsScene>();
    Add<ToolkitBehavioursDemo>();
    Add<MergeGameScene>();
    Add<MergeLevelScene<1>>();
    Add<MergeLevelScene<2>>();
    Add<MergeLevelScene<3>>();
    Add<CharacterSelectionScene>();
}

const std::vector<std::string_view>& DemoScenes::Names() {
    return Registered();
}
