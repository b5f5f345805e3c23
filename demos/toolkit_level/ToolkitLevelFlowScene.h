// ToolkitLevelFlowScene: a toolkit level's whole life on one screen. The level loads behind an opaque
// fade and waits on the home screen (the level read-out and Play); Play hides it; Win, Lose and Draw end
// the level (a win drops a badge in and plays the win sound at once); 2 s later the result panel scales
// in; Next, Restart and Home scale it out and reload the scene through the toolkit's "Loading" scene.
// After the first Play the home screen comes back only through Home, or through Menu, which leaves the
// running level and loads the scene again at once.
#pragma once

#include <string_view>

class ToolkitLevelFlowScene {
public:
    static constexpr std::string_view Name = "ToolkitLevelFlow";
    static void Build();
};
