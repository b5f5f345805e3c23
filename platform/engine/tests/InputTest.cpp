// The per-frame input state: edges last one frame, held state between, and what the test driver feeds.
#include "engine/world/Input.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Camera.h"

#include <string>
#include <vector>

using namespace Engine;
using Testing::InputDriver;

namespace {

// What an Update saw of the primary button, one letter each: D down, H held, U up.
class PointerWatch : public Behaviour {
public:
    // One entry for each Update, with "-" when nothing was seen, so the length also tells how many
    // frames ran.
    std::vector<std::string> frames;

protected:
    // The letters come in a fixed order, not in the order of events: "DHU" can mean released and
    // then pressed again.
    void Update() override {
        std::string s;
        if (Input::GetMouseButtonDown(0))
            s += "D";
        if (Input::GetMouseButton(0))
            s += "H";
        if (Input::GetMouseButtonUp(0))
            s += "U";
        frames.push_back(s.empty() ? "-" : s);
    }
};

class InputTest : public Testing::EngineFixture {
protected:
    // Runs one frame and throws its entry away, so a test starts with the watcher already updating
    // and an empty list.
    void SetUp() override {
        EngineFixture::SetUp();
        watch = GameObject::Create("watch")->AddComponent<PointerWatch>();
        Frames(1);
        watch->frames.clear();
    }
    // Not owned here; the component belongs to the object made in SetUp.
    PointerWatch* watch = nullptr;
};

using Seen = std::vector<std::string>;

TEST_F(InputTest, ButtonEdgesLastOneFrame) {
    struct Case {
        const char* name;
        // An empty function still stands for a frame, one in which no input arrives. The list and
        // the expected letters therefore have the same length.
        std::vector<std::function<void()>> perFrame; // fed before each frame
        Seen expected;
    };
    const glm::vec2 p(100, 200);
    // The held state is the one at the end of the feed, while edges record what happened during
    // it. A tap within one frame thus shows "DU" without H, and a release followed by a press
    // shows all three. A second press while the button is down makes no new edge.
    const std::vector<Case> cases = {
        {"PressHoldRelease",
         {[&] { InputDriver::PressAt(p); }, [] {}, [&] { InputDriver::ReleaseAt(p); }, [] {}},
         {"DH", "H", "U", "-"}},
        {"TapInOneFrame", {[&] { InputDriver::TapAt(p); }, [] {}}, {"DU", "-"}},
        {"ReleaseAndPressAgainBetweenFrames",
         {[&] { InputDriver::PressAt(p); },
          [&] {
              InputDriver::ReleaseAt(p);
              InputDriver::PressAt(p);
          },
          [&] { InputDriver::ReleaseAt(p); }},
         {"DH", "DHU", "U"}},
        {"RepeatedDownIsOneEdge",
         {[&] { InputDriver::PressAt(p); }, [&] { InputDriver::PressAt(p); },
          [&] { InputDriver::ReleaseAt(p); }},
         {"DH", "H", "U"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watch->frames.clear();
        for (const auto& feed : c.perFrame) {
            feed();
            Frames(1);
        }
        EXPECT_EQ(watch->frames, c.expected);
    }
}

TEST_F(InputTest, PositionKeysAndTextAsFed) {
    // What is fed waits until the next frame begins, and text from several Type calls is joined in
    // order.
    InputDriver::MoveTo({10, 20});
    InputDriver::PressKey(Key::Escape);
    InputDriver::Type("ab");
    InputDriver::Type("c");
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "nothing shows before the next frame";
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(10, 20, 0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));
    EXPECT_EQ(Input::InputString(), "abc");
    // The second frame gets no input: the key edge and the text are gone, while the position and
    // the held key remain.
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(10, 20, 0)) << "position stays";
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_EQ(Input::InputString(), "");
    InputDriver::ReleaseKey(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as up";
}

TEST_F(InputTest, WorldPointsGoThroughTheMainCamera) {
    GameObject* g = GameObject::Create("camera");
    g->SetTag("MainCamera");
    // The camera sits 10 above the ground and is pitched to look straight down.
    g->GetTransform().SetPosition({0, 10, 0});
    g->GetTransform().SetEulerAngles({90, 0, 0});
    Camera* camera = g->AddComponent<Camera>();
    camera->SetOrthographic(true);
    InputDriver::PressAtWorld({2, 0, -3});
    Frames(1);
    const glm::vec3 screen = Input::MousePosition();
    // The third value is the distance from the camera; 10 reaches the plane Y = 0, where the
    // pressed point lies.
    const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10});
    EXPECT_NEAR(glm::distance(world, glm::vec3(2, 0, -3)), 0.0f, 1e-4f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // Drops the entry of the press frame, so that only the drag is compared.
    watch->frames.clear();
    // Runs the frames itself, which is why it takes the runtime: two steps make four frames here,
    // the last one with the release. There is no D because the button was already held.
    InputDriver::DragWorld(*runtime, {0, 0, 0}, {1, 0, 1}, 2);
    EXPECT_EQ(watch->frames, (Seen{"H", "H", "H", "U"})) << "the button was still down from the press";
}

} // namespace
