// The front end end to end: the real executable draws the demo scene under Xvfb with Mesa's software
// GL and writes a PNG; the picture must not be blank, and each seat's colour must show where the
// camera puts that seat (worked out here from the same scene, headless), as must the Play button.
#include "desktop/tests/ScreenshotChecks.h"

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

#include <string>

namespace {

using DesktopTest::HueDistance;
using DesktopTest::HueSaturation;

constexpr int kWidth = 540, kHeight = 960, kFrames = 30;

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
        const auto [hue, saturation] = HueSaturation(px);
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
    if (!DesktopTest::OnPath("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (apt-get install xvfb xauth); the screenshot test needs it";

    const std::filesystem::path shot = folder.Path() / "shot.png";
    const int status = DesktopTest::RunUnderXvfb(
        CABINORA_EXE,
        {"--screenshot", shot.string(), "--frames", std::to_string(kFrames), "--scene",
         std::string(Desktop::DemoScene::kName), "--data-dir", (folder.Path() / "data").string()});
    ASSERT_EQ(status, 0) << "cabinora --screenshot failed";
    const auto image = Desktop::PngFile::Read(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    const DesktopTest::PictureSpread spread = DesktopTest::Spread(*image);
    EXPECT_GT(spread.colours, 200u);
    EXPECT_GT(spread.brightnessDeviation, 20.0);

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
