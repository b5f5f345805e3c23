// Cost and points labels: numbers plain or in shorthand between prefix and suffix, a points label that
// follows the balance only while it is active, and the level-reward label read from the level manager.
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/text/KvPoints.h"
#include "toolkit/shared/text/KvPointsOnLevelCompletion.h"
#include "toolkit/tests/LevelManagerStatics.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using Engine::GameObject;

namespace {

class KvLabelsTest : public Engine::Testing::EngineFixture {};

// Shorthand changes only numbers from a thousand up in these rows: 1500 becomes 1.5K, while 999
// and 0 stay as they are. With shorthand off, 12000 is written out and a negative cost keeps its
// sign.
TEST_F(KvLabelsTest, CostLabelShowsTheNumberPlainOrInShorthand) {
    struct Row {
        int cost;
        bool shorthand;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {1500, true, "Cost 1.5K pts"},    {999, true, "Cost 999 pts"},    {0, true, "Cost 0 pts"},
        {12000, false, "Cost 12000 pts"}, {-250, false, "Cost -250 pts"},
    };
    GameObject* object = GameObject::Create("cost");
    auto* text = object->AddComponent<Engine::Text>();
    auto* label = object->AddComponent<KvCostText>();
    label->prefix = "Cost ";
    label->suffix = " pts";
    // One label serves every row, so each SetText has to replace the whole text rather than add to
    // what the previous row left.
    for (const Row& row : rows) {
        label->SetText(row.cost, row.shorthand);
        EXPECT_EQ(text->GetText(), row.shown) << row.cost;
    }
}

TEST_F(KvLabelsTest, CostLabelWithoutATextSaysSoAndChangesNothing) {
    auto* label = GameObject::Create("bare")->AddComponent<KvCostText>();
    label->SetText(5, true);
    EXPECT_TRUE(Logged("has no text label"));
}

TEST_F(KvLabelsTest, PointsLabelFollowsTheBalanceOnlyWhileActive) {
    KvGameManager::SetPoints(1500);
    GameObject* object = GameObject::Create("points");
    auto* text = object->AddComponent<Engine::Text>();
    auto* label = object->AddComponent<KvPoints>();
    label->prefix = "Points: ";
    Frames(1);
    EXPECT_EQ(text->GetText(), "Points: 1.5K");

    // No frame runs between this change and the check, so the label must update within SetPoints
    // itself.
    KvGameManager::SetPoints(2500);
    EXPECT_EQ(text->GetText(), "Points: 2.5K");
    object->SetActive(false);
    // This change falls while the label is inactive and is missed, so 2.5K stays on screen
    // although the balance is 999. The next change, adding 1, makes 1000 and brings the label up
    // to date as 1K.
    KvGameManager::SetPoints(999);
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "Points: 2.5K") << "becoming active again does not refresh it";
    KvGameManager::AddPoints(1);
    EXPECT_EQ(text->GetText(), "Points: 1K");
}

class KvLevelRewardLabelTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The level manager's static state outlives a single test, so it is reset before and after
        // each one to keep results independent of test order.
        EngineFixture::SetUp();
        ResetLevelManagerStatics();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ResetLevelManagerStatics();
    }

    static KvPointsOnLevelCompletion* MakeLabel(bool updatePointsOnStart) {
        // The object is created inactive so that prefix and updatePointsOnStart are in place
        // before the label starts. The dash marks a text that the label has not touched.
        GameObject* object = GameObject::Create("reward", false);
        object->AddComponent<Engine::Text>("-");
        auto* label = object->AddComponent<KvPointsOnLevelCompletion>();
        label->prefix = "+";
        label->updatePointsOnStart = updatePointsOnStart;
        object->SetActive(true);
        return label;
    }
    // MakeLabel does not assign label.text, so this read relies on the label having set it to the
    // Text on its own object.
    static std::string Shown(const KvPointsOnLevelCompletion& label) { return label.text->GetText(); }
};

TEST_F(KvLevelRewardLabelTest, ShowsTheLevelRewardInFullWhenAskedOrAtStartIfSet) {
    auto* level = GameObject::Create("level")->AddComponent<KvLevelManager>();
    // The reward is set before either label exists. 12000 would be short enough to show as 12K, so
    // the expected +12000 proves that this label does not use shorthand.
    level->SetPointsOnLevelCompletion(12000);
    KvPointsOnLevelCompletion* atStart = MakeLabel(true);
    KvPointsOnLevelCompletion* onCall = MakeLabel(false);
    Frames(1);
    EXPECT_EQ(Shown(*atStart), "+12000");
    EXPECT_EQ(Shown(*onCall), "-");
    onCall->UpdatePoints();
    EXPECT_EQ(Shown(*onCall), "+12000");
}

TEST_F(KvLevelRewardLabelTest, WithoutALevelManagerTheLabelIsUnchanged) {
    // Updating at start is switched on here, so the unchanged dash comes from the missing manager
    // and not from a label that was never asked.
    KvPointsOnLevelCompletion* label = MakeLabel(true);
    Frames(1);
    EXPECT_EQ(Shown(*label), "-");
    EXPECT_TRUE(Logged("found no KvLevelManager"));
}

} // namespace
