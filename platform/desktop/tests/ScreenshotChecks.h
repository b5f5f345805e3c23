// What the tests that run the real executable under Xvfb share: finding a program on PATH, running one
// without a shell, and reading colours off the picture by hue, which survives the lighting's shading.
#pragma once

#include "desktop/PngFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace DesktopTest {

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs a program without a shell; its exit status, or -1. With an output file, what the program writes
// to its standard output and error goes there.
inline int RunProgram(std::vector<std::string> args, const std::filesystem::path& output = {}) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real executable under a fresh X server with Mesa's software GL, as CI runs it.
inline int RunUnderXvfb(const std::string& exe, std::vector<std::string> args,
                        const std::filesystem::path& output = {}) {
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::vector<std::string> all{"xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", exe};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(std::move(all), output);
}

// Hue in degrees and saturation of an RGB colour in [0, 1].
inline std::pair<float, float> HueSaturation(float r, float g, float b) {
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const float d = hi - lo;
    if (d <= 1e-6f)
        return {0.0f, 0.0f};
    float h = hi == r ? std::fmod((g - b) / d, 6.0f) : hi == g ? (b - r) / d + 2.0f : (r - g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    return {h, hi > 0.0f ? d / hi : 0.0f};
}

inline std::pair<float, float> HueSaturation(const std::uint8_t* px) {
    return HueSaturation(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
}

inline float HueDistance(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 360.0f - d);
}

// How many pixels of the rectangle [x0, x1] x [y0, y1] (rows from the top, clipped to the picture) carry
// the hue of (r, g, b) within `tolerance` degrees and a saturation above `minSaturation`, and how many
// pixels it holds.
struct HueCount {
    int matching = 0;
    int total = 0;
    [[nodiscard]] float Share() const { return total > 0 ? static_cast<float>(matching) / total : 0.0f; }
};

inline HueCount CountHue(const Desktop::RgbaImage& image, int x0, int y0, int x1, int y1, float r, float g,
                         float b, float minSaturation = 0.35f, float tolerance = 20.0f) {
    const float wantHue = HueSaturation(r, g, b).first;
    HueCount count;
    for (int y = std::max(0, y0); y <= std::min(image.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width - 1, x1); ++x) {
            const auto [hue, saturation] = HueSaturation(image.At(x, y));
            count.matching += saturation > minSaturation && HueDistance(hue, wantHue) < tolerance;
            ++count.total;
        }
    return count;
}

// Not blank: many distinct colours (at 5 bits a channel) and real contrast in brightness.
struct PictureSpread {
    std::size_t colours = 0;
    double brightnessDeviation = 0.0;
};

inline PictureSpread Spread(const Desktop::RgbaImage& image) {
    std::set<int> colours;
    double sum = 0.0, sumSq = 0.0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const auto* p = &image.pixels[i];
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        const double y = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        sum += y;
        sumSq += y * y;
    }
    const double n = std::max(1.0, static_cast<double>(image.pixels.size() / 4));
    return {colours.size(), std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n)))};
}

} // namespace DesktopTest
