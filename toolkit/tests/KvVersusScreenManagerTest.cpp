// The versus screen: the holder follows Enable and Disable, the figures follow the last player and
// opponent records (several entries of one asset or id all light, an absent asset matches only absent
// entries), boss figures are for subclasses, and the level manager's versus step shows and hides it.
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManager.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManagerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// Reaches the boss figures the way a subclass would.
class BossVersusScreen : public KvVersusScreenManager {
public:
    using KvVersusScreenManager::EnableBossObject;
};

// Builds one manager whose lists cover the matching cases: a shared asset, a repeated id and an
// entry without an asset. Tests raise records on the bus and then read the result from two places,
// the holder's own switch and the names that Lit joins.
class KvVersusScreenManagerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Starts switched off, so a test that sees it on knows a record did it.
        holder = GameObject::Create("Versus Screen", false);
        // Created inactive so that the holder and the three lists are filled before the manager
        // wakes; it is switched on as the last step of the setup.
        auto* object = GameObject::Create("Versus Manager", false);
        versus = object->AddComponent<BossVersusScreen>();
        versus->versusScreenHolder = holder;
        // Players: Ada twice, Bo, and one entry whose asset was never set.
        for (const auto& [name, data] :
             std::vector<std::pair<std::string, std::shared_ptr<KvCharacterDataSo>>>{
                 {"Ada 1", ada}, {"Ada 2", ada}, {"Bo", bo}, {"Nobody", nullptr}})
            versus->playersData.push_back({data, Figure(name)});
        for (const auto& [name, id] :
             std::vector<std::pair<std::string, int>>{{"Opp 1", 1}, {"Opp 2", 2}, {"Opp 2 again", 2}})
            versus->opponentData.push_back({id, Figure(name)});
        versus->bossData.push_back({7, Figure("Boss 7")});
        versus->bossData.push_back({8, Figure("Boss 8")});
        object->SetActive(true);
    }

    // Each figure starts switched on under the holder and is noted in creation order. That order
    // (players, opponents, bosses) is the one expected strings must follow.
    GameObject* Figure(const std::string& name) {
        GameObject* figure = GameObject::Create(name, true, &holder->GetTransform());
        figures.push_back(figure);
        return figure;
    }
    // The names of the figures switched on, in order.
    [[nodiscard]] std::string Lit() const {
        std::string lit;
        // Reads each figure's own switch, not its state in the hierarchy, so figures still count
        // as lit while the holder above them is off.
        for (GameObject* f : figures)
            if (f->ActiveSelf())
                lit += (lit.empty() ? "" : ", ") + f->Name();
        return lit;
    }

    // Both assets are default-made and hold the same values, so only their identity tells Ada's
    // entries from Bo's.
    std::shared_ptr<KvCharacterDataSo> ada = std::make_shared<KvCharacterDataSo>();
    std::shared_ptr<KvCharacterDataSo> bo = std::make_shared<KvCharacterDataSo>();
    GameObject* holder = nullptr;
    BossVersusScreen* versus = nullptr;
    std::vector<GameObject*> figures;
};

TEST_F(KvVersusScreenManagerTest, TheHolderAndTheFiguresFollowTheRecords) {
    struct Step {
        const char* label;
        std::function<void()> raise;
        bool shown;
        std::string lit;
    };
    // Same contents as Ada at a different address: matching by value would light her two entries,
    // matching by pointer lights none.
    const auto twin = std::make_shared<KvCharacterDataSo>(*ada);
    // The steps share one screen and run in order, so each expected string builds on the one
    // before. After opponent 2 is chosen, for example, Ada's figures stay lit from the earlier
    // player step, because a record touches only its own group. Moving or dropping a step changes
    // what the later ones must expect.
    const std::vector<Step> steps = {
        {"enable", [] { KvVersusScreenManagerEvent::EnableVsScreen(); }, true,
         "Ada 1, Ada 2, Bo, Nobody, Opp 1, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"player Ada: both of her entries", [&] { KvVersusScreenManagerEvent::EnablePlayerObject(ada); },
         true, "Ada 1, Ada 2, Opp 1, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"opponent 2: both of its entries", [] { KvVersusScreenManagerEvent::EnableOpponentObject(2); }, true,
         "Ada 1, Ada 2, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"disable keeps the figures", [] { KvVersusScreenManagerEvent::DisableVsScreen(); }, false,
         "Ada 1, Ada 2, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"enable again keeps them too", [] { KvVersusScreenManagerEvent::EnableVsScreen(); }, true,
         "Ada 1, Ada 2, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"an equal copy is another asset", [&] { KvVersusScreenManagerEvent::EnablePlayerObject(twin); },
         true, "Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"absent data: only the entry without one",
         [] { KvVersusScreenManagerEvent::EnablePlayerObject(nullptr); }, true,
         "Nobody, Opp 2, Opp 2 again, Boss 7, Boss 8"},
        {"no opponent with that id", [] { KvVersusScreenManagerEvent::EnableOpponentObject(9); }, true,
         "Nobody, Boss 7, Boss 8"},
        {"bosses by a subclass", [&] { versus->EnableBossObject(8); }, true, "Nobody, Boss 8"},
    };
    for (const Step& step : steps) {
        step.raise();
        EXPECT_EQ(holder->ActiveSelf(), step.shown) << step.label;
        EXPECT_EQ(Lit(), step.lit) << step.label;
    }
}

TEST_F(KvVersusScreenManagerTest, OnlyAnActiveManagerListensAndAnUnknownKindReachesTheRaiser) {
    // Switching the object off must end its listening, so the enable record raised next leaves the
    // holder dark.
    versus->GetGameObject().SetActive(false);
    KvVersusScreenManagerEvent::EnableVsScreen();
    EXPECT_FALSE(holder->ActiveSelf());
    // The manager has to listen again here, or the odd record below would reach no handler and
    // nothing would throw.
    versus->GetGameObject().SetActive(true);
    KvVersusScreenManagerEvent odd;
    // The cast makes a kind the manager does not handle. Its exception must pass through
    // TriggerEvent to the caller rather than be swallowed on the bus.
    odd.Event = static_cast<KvVersusScreenManagerEvents>(4);
    EXPECT_THROW(Korvane::Tools::Events::KvEventManager::TriggerEvent(odd), std::out_of_range);
}

TEST_F(KvVersusScreenManagerTest, TheLevelManagersVersusStepShowsAndThenHidesTheHolder) {
    // Has to come before the scene is built, since the level manager's statics may still carry
    // values from an earlier test in this process.
    ResetLevelManagerStatics();
    KvTest::ToolkitLevelObjects<> scene;
    scene.level->SetShowVersusScreen(true);
    Seconds(2.6);
    KvTest::Press(*scene.play);
    EXPECT_TRUE(holder->ActiveSelf());
    // Together with the shorter wait below, this brackets the moment of hiding: the holder is
    // still on 2.4 seconds after the press and off by 2.6.
    Seconds(2.4);
    EXPECT_TRUE(holder->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(scene.level->LevelState(), KvLevelState::Progress);
    // Leaves fresh statics for whichever test runs next.
    ResetLevelManagerStatics();
}

} // namespace
