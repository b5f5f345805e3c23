// Cost and points labels: numbers plain or in shorthand between prefix and suffix, and a points label
// that follows the balance only while it is active.
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/text/KvPoints.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using Engine::GameObject;

namespace {

class KvLabelsTest : public Engine::Testing::EngineFixture {};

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

    KvGameManager::SetPoints(2500);
    EXPECT_EQ(text->GetText(), "Points: 2.5K");
    object->SetActive(false);
    KvGameManager::SetPoints(999);
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "Points: 2.5K") << "becoming active again does not refresh it";
    KvGameManager::AddPoints(1);
    EXPECT_EQ(text->GetText(), "Points: 1K");
}

} // namespace
