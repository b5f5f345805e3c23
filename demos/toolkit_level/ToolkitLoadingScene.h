// ToolkitLoadingScene: the toolkit's "Loading" scene, the hop of every level load that KvGameManager
// makes: a full-screen backdrop and a KvLoading bar that fills with the load's progress.
#pragma once

#include <string_view>

class ToolkitLoadingScene {
public:
    static constexpr std::string_view Name = "Loading";
    static void Build();
};
