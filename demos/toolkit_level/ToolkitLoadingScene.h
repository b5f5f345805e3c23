// ToolkitLoadingScene: the toolkit's "Loading" scene, the hop of every level load that KvGameManager
// makes: a full-screen backdrop, a building picture and the merge game's loading bar (a KvMergerLoading)
// that fills with the load's progress; the scene fades in from black, and when the load is ready the
// bar goes and the finished building shows.
#pragma once

#include <string_view>

class ToolkitLoadingScene {
public:
    static constexpr std::string_view Name = "Loading";
    static void Build();
};
