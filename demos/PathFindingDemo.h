// PathFindingDemo: the demo path finder on its own. A 5 x 5 grid of node cubes with about one node in
// five blocked at random (blocked nodes look like the others), and a path tester at the origin that,
// after one second, lights up its path to (5, 0, 5) node by node, when the random grid has one.
#pragma once

#include <string_view>

class PathFindingDemo {
public:
    static constexpr std::string_view Name = "PathFindingDemo";
    // The template of one node cube.
    static constexpr std::string_view NodeTemplate = "PathFindingDemo_Node";

    static void Build();
};
