// Hit texts: the launcher places one per record at the world point's screen point under its parent,
// the effect rises, grows and fades with its own random draw, and the label removes itself; the
// launcher without a camera or a template.
#include "toolkit/shared/hit_text/HitText.h"
#include "toolkit/shared/hit_text/KvHitTextEvent.h"
#include "toolkit/shared/hit_text/KvHitTextLauncher.h"
#include "toolkit/tests/TopDownCamera.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

#include <vector>

using Engine::GameObject;

namespace {

class KvHitTextTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The builder runs for each label made from the template. It links the text component to
        // the effect, since the effect draws through that reference and the tests read it too.
        Engine::Templates::Register("DamageText", [](GameObject& root) {
            root.AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 60});
            auto* hit = root.AddComponent<HitText>();
            hit->text = root.AddComponent<Engine::Text>();
        });
        // The camera and the canvas are made before the launcher, so both exist when its start
        // step runs in the frame below.
        camera = MakeTopDownCamera()->GetComponent<Engine::Camera>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* launcherObject = GameObject::Create("Launcher");
        launcher = launcherObject->AddComponent<KvHitTextLauncher>();
        launcher->hitTextTemplate = "DamageText";
        launcher->parent = canvas;
        Frames(1);
    }
    // Searches the scene on every call, so labels that have removed themselves are no longer in
    // the result.
    [[nodiscard]] static std::vector<HitText*> HitTexts() { return Engine::FindObjectsOfType<HitText>(); }

    Engine::Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    KvHitTextLauncher* launcher = nullptr;
};

TEST_F(KvHitTextTest, ARecordShowsItsTextAtTheScreenPointAndTheLabelRemovesItself) {
    const glm::vec3 world{2, 0, 3};
    // The expected point is worked out before the launch, with the same camera.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    KvHitTextEvent::Trigger("-25", world);
    // No frame has passed since the trigger, so the label is built within the call and still
    // stands at its starting point, before it rises.
    const std::vector<HitText*> texts = HitTexts();
    ASSERT_EQ(texts.size(), 1u);
    GameObject& label = texts[0]->GetGameObject();
    EXPECT_EQ(label.GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_EQ(texts[0]->text->GetText(), "-25");
    // The label's position is compared directly with the screen point, so the canvas has to work
    // in screen pixels.
    EXPECT_NEAR(label.GetTransform().Position().x, screen.x, 1e-3f);
    EXPECT_NEAR(label.GetTransform().Position().y, screen.y, 1e-3f);

    // The effect lasts 0.5 s. At 0.2 s the label has risen more than 40 pixels, but the fade, due
    // from 0.25 s, has not begun.
    Seconds(0.2);
    EXPECT_GT(label.GetTransform().Position().y, screen.y + 40.0f) << "it rises";
    EXPECT_FLOAT_EQ(texts[0]->text->Color().a, 1.0f) << "the fade begins at half the duration";
    // This brings the total to 0.45 s, which is 0.9 of the duration. The label is nearly invisible
    // but still exists, so its pointer may still be read.
    Seconds(0.25);
    EXPECT_LT(texts[0]->text->Color().a, 0.05f) << "faded by 0.9 of the duration";
    Seconds(0.1);
    // At 0.55 s the label is gone and the pointers in texts no longer lead anywhere, so the scene
    // is searched afresh.
    EXPECT_TRUE(HitTexts().empty()) << "removed once its effect ends";
}

TEST_F(KvHitTextTest, TwoRecordsInOneFrameDrawTheirOwnOffsetAndGrowth) {
    KvHitTextEvent::Trigger("1", {0, 0, 0});
    KvHitTextEvent::Trigger("2", {0, 0, 0});
    const std::vector<HitText*> texts = HitTexts();
    ASSERT_EQ(texts.size(), 2u);
    // The wait stops short of the 0.5 s at which the labels remove themselves, because the
    // references below need them alive.
    Seconds(0.45);
    const Engine::Transform& a = texts[0]->GetTransform();
    const Engine::Transform& b = texts[1]->GetTransform();
    // Both labels started from the same world point at the same time, so any difference comes from
    // the random draw each one makes for itself.
    EXPECT_NE(a.Position().x, b.Position().x);
    EXPECT_NE(a.LocalScale().x, b.LocalScale().x);
    for (const Engine::Transform* t : {&a, &b}) {
        // The draw is bounded: the scale stays between 1 and 1.2, and the sideways drift within
        // 100 pixels of the screen point.
        EXPECT_GE(t->LocalScale().x, 1.0f);
        EXPECT_LE(t->LocalScale().x, 1.2f);
        EXPECT_LE(std::abs(t->Position().x - camera->WorldToScreenPoint({0, 0, 0}).x), 100.0f);
    }
}

TEST_F(KvHitTextTest, WithoutACameraOrATemplateNothingIsLaunched) {
    // The launcher has already started and is still listening, so the missing template is noticed
    // at the launch.
    launcher->hitTextTemplate.clear();
    KvHitTextEvent::Trigger("miss", {0, 0, 0});
    EXPECT_TRUE(Logged("KvHitTextLauncher: Launcher (KvHitTextLauncher) has no hit-text template"));

    // The camera is destroyed at once and not at the end of a frame, so it is already gone when
    // the second launcher starts.
    Engine::DestroyImmediate(&camera->GetGameObject());
    GameObject* late = GameObject::Create("Late");
    auto* blind = late->AddComponent<KvHitTextLauncher>();
    blind->hitTextTemplate = "DamageText";
    Frames(1);
    // Both launchers hear this event. The first still has no template and the second has no
    // camera, so neither makes a label.
    KvHitTextEvent::Trigger("miss", {0, 0, 0});
    EXPECT_TRUE(
        Logged("KvHitTextLauncher: Late (KvHitTextLauncher) has no main camera; no hit text for \"miss\""));
    EXPECT_TRUE(HitTexts().empty());
}

} // namespace
