// The front end end to end: the real executable draws the demo scene under Xvfb with Mesa's software
// GL and writes a PNG; the picture must not be blank, and each seat's colour must show where the
// camera puts that seat (worked out here from the same scene, headless), as must the Play button.
#include "desktop/DemoScene.h"
#include "desktop/PngFile.h"

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

extern char** environ;

namespace {

constexpr int kWidth = 540, kHeight = 960, kFrames = 30;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs a program without a shell; its exit status, or -1.
int RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Hue in degrees and saturation of an RGB colour in [0, 1].
std::pair<float, float> HueSaturation(float r, float g, float b) {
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

float HueDistance(float a, float b) {
    const float d = std::abs(a - b);
    return std::min(d, 360.0f - d);
}

class DesktopScreenshotTest : public Engine::Testing::EngineFixture {
protected:
    // Where the scene puts a world point on the picture (x from the left, y from the top).
    static glm::ivec2 PixelOf(glm::vec3 world) {
        const glm::vec3 s = Engine::Camera::Main()->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }

    static void ExpectColourAt(const Desktop::RgbaImage& image, glm::ivec2 p, Engine::Color expected,
                               const std::string& what) {
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < image.width && p.y < image.height)
            << what << " off the picture";
        const std::uint8_t* px = image.At(p.x, p.y);
        const auto [hue, saturation] = HueSaturation(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
        const auto [wantHue, wantSaturation] = HueSaturation(expected.r, expected.g, expected.b);
        EXPECT_GT(saturation, 0.35f) << what << " at " << p.x << "," << p.y << " is grey: " << int(px[0])
                                     << " " << int(px[1]) << " " << int(px[2]);
        EXPECT_LT(HueDistance(hue, wantHue), 20.0f)
            << what << " at " << p.x << "," << p.y << ": hue " << hue << ", expected " << wantHue
            << " (pixel " << int(px[0]) << " " << int(px[1]) << " " << int(px[2]) << ")";
    }

    EngineTest::ScratchFolder folder;
};

TEST_F(DesktopScreenshotTest, TheDemoSceneShowsItsSeatsWhereTheCameraPutsThem) {
    if (!OnPath("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (apt-get install xvfb xauth); the screenshot test needs it";

    const std::filesystem::path shot = folder.Path() / "shot.png";
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const int status =
        RunProgram({"xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", CABINORA_EXE, "--screenshot",
                    shot.string(), "--frames", std::to_string(kFrames), "--scene",
                    std::string(Desktop::DemoScene::kName), "--data-dir", (folder.Path() / "data").string()});
    ASSERT_EQ(status, 0) << "cabinora --screenshot failed";
    const auto image = Desktop::PngFile::Read(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    // Not blank: many distinct colours and real contrast.
    std::set<int> colours;
    double sum = 0.0, sumSq = 0.0;
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) {
        const auto* p = &image->pixels[i];
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        const double y = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        sum += y;
        sumSq += y * y;
    }
    const double n = static_cast<double>(image->pixels.size() / 4);
    EXPECT_GT(colours.size(), 200u);
    EXPECT_GT(std::sqrt(sumSq / n - (sum / n) * (sum / n)), 20.0);

    // The same scene, headless, tells where each seat is on a screen of the same size.
    Engine::Screen::SetSize(kWidth, kHeight);
    Desktop::DemoScene::Register();
    Engine::SceneManager::LoadScene(Desktop::DemoScene::kName);
    Frames(kFrames);
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    int index = 0;
    for (const auto& seat : Desktop::DemoScene::Seats())
        ExpectColourAt(*image, PixelOf(Desktop::DemoScene::CushionTop(seat)), seat.color,
                       "seat " + std::to_string(++index));

    auto* play = Engine::FindObjectOfType<Engine::Button>();
    ASSERT_NE(play, nullptr);
    const glm::vec2 centre =
        play->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    // Just below the label's letters, on the button's own colour.
    const glm::ivec2 below(static_cast<int>(centre.x) - 90, kHeight - 1 - static_cast<int>(centre.y));
    ExpectColourAt(*image, below, {1.0f, 0.55f, 0.15f}, "Play button");
}

} // namespace
