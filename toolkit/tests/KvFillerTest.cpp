// Fillers: a fill's run and its action, a fill during an unfill, a reset during a fill, the start value
// with a fill on start, the canvas-group side, and the fill time that cannot be divided by.
#include "toolkit/shared/fillers/KvCanvasGroupFiller.h"
#include "toolkit/shared/fillers/KvImageFiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// Reads the image in its start step, which runs after the filler's (creation order) and before any
// update.
class StartProbe : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    // The starting value lies below anything a fill can show, so a probe whose start step did not
    // run cannot pass for one that read the image.
    float seen = -1.0f;

protected:
    void Start() override { seen = image->FillAmount(); }
};

class KvFillerTest : public Engine::Testing::EngineFixture {
protected:
    // An inactive bar, to be set up and switched on.
    KvImageFiller* MakeFiller() {
        // The object stays inactive until the caller has set the filler's fields, because the
        // start step reads them when the object is switched on.
        GameObject* g = GameObject::Create("Bar", false);
        // The filler is not handed this image anywhere, so both components have to sit on the same
        // object.
        image = g->AddComponent<Engine::Image>();
        auto* filler = g->AddComponent<KvImageFiller>();
        filler->onFill.Add([this] { actions.push_back("fill"); });
        filler->onUnFill.Add([this] { actions.push_back("unfill"); });
        return filler;
    }
    // The single frame runs the start step, so the tests that use this begin with the start value
    // already on the image.
    KvImageFiller* StartedFiller() {
        KvImageFiller* filler = MakeFiller();
        filler->GetGameObject().SetActive(true);
        Frames(1);
        return filler;
    }
    Engine::Image* image = nullptr;
    std::vector<std::string> actions;
};

TEST_F(KvFillerTest, AFillRunsForItsTimeAndThenActs) {
    KvImageFiller* filler = StartedFiller();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f) << "the start value";
    filler->Fill();
    Seconds(0.25);
    // A quarter second of the 0.5 s fill time gives 0.5. One 1/60 s frame moves the value by about
    // 0.033, so the tolerance is tighter than a single frame.
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.02f);
    EXPECT_TRUE(actions.empty());
    // The two waits add up to 0.52 s, about one frame past the end of the fill.
    Seconds(0.27);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(actions, (std::vector<std::string>{"fill"}));
    EXPECT_FALSE(filler->CanFill());
    EXPECT_EQ(filler->State(), KvFillerBase::FillingState::None);
}

TEST_F(KvFillerTest, AFillDuringAnUnfillJumpsToZeroAndOnlyFillActs) {
    KvImageFiller* filler = StartedFiller();
    filler->UnFill();
    Seconds(0.2);
    // An unfill running down from 1 stands near 1 - 0.2 / 0.5 = 0.6 here, so it is still under way
    // when the fill is requested.
    EXPECT_LT(image->FillAmount(), 0.7f);
    filler->Fill();
    // No frame has passed since the request, so the jump to 0 happens inside Fill itself and not
    // at the next step.
    EXPECT_FLOAT_EQ(filler->CurrentValue(), 0.0f);
    Frames(1);
    // One frame from 0 gives about 0.033. A fill that carried on from the unfill's value would be
    // far above this bound.
    EXPECT_LT(image->FillAmount(), 0.05f) << "it rises from 0";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    // The interrupted unfill leaves no "unfill" entry, neither at the moment of the switch nor
    // later.
    EXPECT_EQ(actions, (std::vector<std::string>{"fill"}));
}

TEST_F(KvFillerTest, AResetDuringAFillLetsItFinishWithoutAnAction) {
    KvImageFiller* filler = StartedFiller();
    filler->Fill();
    Seconds(0.1);
    // At this point about a fifth of the fill is done. The reset drops the pending action but not
    // the movement, so the image still reaches 1.
    filler->ResetFillState();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FALSE(filler->CanFill());
    EXPECT_TRUE(actions.empty());
}

TEST_F(KvFillerTest, AFillOnStartShowsTheStartValueAndThenRisesFromZero) {
    KvImageFiller* filler = MakeFiller();
    filler->valueOnStart = 0.3f;
    filler->fillOnStart = true;
    auto* probe = filler->GetGameObject().AddComponent<StartProbe>();
    probe->image = image;
    filler->GetGameObject().SetActive(true);
    Frames(1);
    // The start step puts 0.3 on the image, and the fill's first update in the same frame
    // overwrites it. After the frame that value survives in the probe alone.
    EXPECT_FLOAT_EQ(probe->seen, 0.3f);
    // A fill that rose from the start value would show more than 0.3 here, while one step from 0
    // is a single frame's time over 0.5 s.
    EXPECT_NEAR(image->FillAmount(), Engine::Time::DeltaTime() / 0.5f, 1e-5f)
        << "the first step starts near 0";
}

TEST_F(KvFillerTest, ACanvasGroupFillerFadesItsGroup) {
    GameObject* g = GameObject::Create("Panel", false);
    auto* group = g->AddComponent<Engine::CanvasGroup>();
    auto* filler = g->AddComponent<KvCanvasGroupFiller>();
    // The group has to start at 1, or an alpha of 0 at the end would not prove that the unfill did
    // anything.
    filler->valueOnStart = 1.0f;
    g->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    filler->UnFill();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(KvFillerTest, AFillTimeOfZeroIsReportedAndEachChangeEndsAtItsNextStep) {
    KvImageFiller* filler = MakeFiller();
    filler->fillTime = 0.0f;
    filler->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(Logged("KvFillerBase: fillTime 0 of Bar (KvImageFiller) is not above 0"));
    // With time stopped the frame's time is 0 as well, so dividing by the fill time would be 0 /
    // 0, which is not a number. Both changes must still end after one frame.
    Engine::Time::SetTimeScale(0.0f);
    filler->Fill();
    Frames(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FALSE(std::isnan(filler->CurrentValue()));
    filler->UnFill();
    Frames(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_EQ(actions, (std::vector<std::string>{"fill", "unfill"}));
}

} // namespace
