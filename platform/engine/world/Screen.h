// Screen: the size of the output in pixels. Screen space has its origin at the bottom-left corner with
// y up. Headless runs use a 1080 x 1920 portrait screen until the front end (or a test) sets the size;
// the size belongs to the current runtime, so each test starts from the default.
#pragma once

namespace Engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);
    [[nodiscard]] static float Dpi();
    static void SetDpi(float dpi);
};

} // namespace Engine
