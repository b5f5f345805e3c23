// The launcher's stored keys: first-launch defaults written once, the launch-time copy into PlayerData,
// and stored switches that do not parse reading as on instead of stopping the launch.
#include "game/interactive_components/scripts/GameLauncher.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <string>

using InteractiveComponents::DefaultPlayerData;
using InteractiveComponents::GameLauncher;
using InteractiveComponents::PlayerData;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

// Runs the launcher against the preference store and a single PlayerData. Data goes from the
// defaults to the store on a first launch, and from the store to PlayerData on every launch, so
// tests change the store between launches to see which step acted. Launch may be called
// repeatedly: the store and playerData carry over, while the launcher object is new.
class GameLauncherTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        defaults.coins = 250;
        defaults.hearts = 4;
        defaults.maxHearts = 5;
        // Sound and haptics have opposite values, so mixing up their keys would show.
        defaults.sound = false;
        defaults.haptics = true;
        defaults.currentLevel = 1;
        defaults.freezePower = 2;
        defaults.jumpPower = 3;
        defaults.expandPower = 1;
    }

    // Built inactive and woken once its fields are set, as a scene builder does.
    GameLauncher* Launch() {
        Engine::GameObject* object = Engine::GameObject::Create("Launcher", false);
        auto* launcher = object->AddComponent<GameLauncher>();
        // Assigned before SetActive, because the launcher does its work on waking and would
        // otherwise find no PlayerData.
        launcher->playerData = playerData;
        launcher->defaultPlayerData = defaults;
        object->SetActive(true);
        return launcher;
    }

    DefaultPlayerData defaults;
    std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
};

TEST_F(GameLauncherTest, FirstLaunchWritesEveryDefaultAndCopiesThemBack) {
    Launch();
    // This flag is stored in lower case, whereas the two switches are stored as "True" and
    // "False". The strings are compared exactly, so the difference matters.
    EXPECT_EQ(Prefs::GetString(Keys::FirstLaunch), "true");
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 250);
    EXPECT_EQ(Prefs::GetInt(Keys::Hearts), 4);
    EXPECT_EQ(Prefs::GetInt(Keys::MaxHearts), 5);
    EXPECT_EQ(Prefs::GetString(Keys::Sound), "False");
    EXPECT_EQ(Prefs::GetString(Keys::Haptics), "True");
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), 1);
    EXPECT_EQ(Prefs::GetInt(Keys::FreezePower), 2);
    EXPECT_EQ(Prefs::GetInt(Keys::JumpPower), 3);
    EXPECT_EQ(Prefs::GetInt(Keys::ExpandPower), 1);
    // A first launch leaves these keys absent instead of storing zero or an empty text, so code
    // that asks HasKey can still tell that they were never set.
    for (std::string_view untouched : {Keys::CurrentLevel, Keys::LevelAttempt, Keys::FreezeTutorial,
                                       Keys::JumpTutorial, Keys::RefillTimer, Keys::InfinityTimer})
        EXPECT_FALSE(Prefs::HasKey(untouched)) << untouched;

    const PlayerData& p = *playerData;
    EXPECT_EQ(p.coins, defaults.coins);
    EXPECT_EQ(p.hearts, defaults.hearts);
    EXPECT_EQ(p.maxHearts, defaults.maxHearts);
    EXPECT_EQ(p.sound, defaults.sound);
    EXPECT_EQ(p.haptics, defaults.haptics);
    EXPECT_EQ(p.currentLevel, defaults.currentLevel);
    EXPECT_EQ(GameLauncher::CurrentLevel(), 1);
}

TEST_F(GameLauncherTest, SecondLaunchKeepsTheStoreAndShowsIt) {
    Launch();
    Prefs::SetInt(Keys::Coins, 1310);
    Prefs::SetInt(Keys::CurrentLevelNumber, 7);
    // An absent number reads as 0, so hearts must come out as 0 below and not as the default of 4.
    Prefs::DeleteKey(Keys::Hearts);
    Prefs::SetString(Keys::Haptics, " false ");
    // A different default makes a repeated first-launch write visible: coins would read 9999
    // instead of the stored 1310.
    defaults.coins = 9999;

    // The FirstLaunch key is already present, so this launch skips the defaults and only copies
    // the store into PlayerData.
    Launch();
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), 1310) << "first-launch values are never written again";
    EXPECT_FALSE(Prefs::HasKey(Keys::Hearts)) << "not even for a missing key";
    EXPECT_EQ(playerData->coins, 1310);
    EXPECT_EQ(playerData->hearts, 0);
    EXPECT_EQ(playerData->currentLevel, 7);
    EXPECT_FALSE(playerData->haptics);
}

// These functions work on the store directly and need no launcher. The number is kept under
// CurrentLevelNumber, not under the separate CurrentLevel key.
TEST_F(GameLauncherTest, CurrentLevelReadsZeroWhenAbsentAndWritesTheProgressKey) {
    EXPECT_EQ(GameLauncher::CurrentLevel(), 0);
    GameLauncher::SetCurrentLevel(12);
    EXPECT_EQ(Prefs::GetInt(Keys::CurrentLevelNumber), 12);
    EXPECT_EQ(GameLauncher::CurrentLevel(), 12);
}

// The reads member is the value expected in PlayerData, and warned says whether a warning must be
// logged with it.
struct SwitchCase {
    const char* name;
    const char* stored;
    bool reads;
    bool warned;
};

TEST_F(GameLauncherTest, StoredSwitchesParseTolerantly) {
    // Parsing ignores case and surrounding blanks but accepts only the two words. "0" is therefore
    // not taken as off: it reads as on and gives a warning, just as an empty string does.
    const SwitchCase cases[] = {
        {"as written", "False", false, false},
        {"any case, padded", "  tRuE\t", true, false},
        {"empty", "", true, true},
        {"not a boolean", "0", true, true},
    };
    Launch(); // the first launch is behind us in every row
    for (const SwitchCase& c : cases) {
        // Drops earlier warnings, so the rows that expect none look only at their own launch.
        Engine::Log::ClearCaptured();
        Prefs::SetString(Keys::Sound, c.stored);
        Prefs::SetString(Keys::Haptics, c.stored);
        Prefs::SetInt(Keys::CurrentLevelNumber, 4);
        // Reset so that the 4 checked below can come only from this launch's copy.
        playerData->currentLevel = 0;
        Launch();
        EXPECT_EQ(playerData->sound, c.reads) << c.name;
        EXPECT_EQ(playerData->haptics, c.reads) << c.name;
        EXPECT_EQ(playerData->currentLevel, 4) << c.name << ": the copy goes on past the switches";
        EXPECT_EQ(Logged("Stored \"Sound\" is \"" + std::string(c.stored) +
                             "\", not True or False; reading it as on",
                         Engine::LogLevel::Warning),
                  c.warned)
            << c.name;
        EXPECT_EQ(Logged("Stored \"Haptics\"", Engine::LogLevel::Warning), c.warned) << c.name;
    }
}

TEST_F(GameLauncherTest, AMissingPlayerDataIsReportedNotFollowed) {
    // Launch passes this null on to the launcher. The first-launch defaults must still reach the
    // store, since they don't depend on PlayerData.
    playerData = nullptr;
    Launch();
    EXPECT_TRUE(Logged("GameLauncher has no PlayerData to fill"));
    EXPECT_TRUE(Prefs::HasKey(Keys::FirstLaunch));
}

} // namespace
