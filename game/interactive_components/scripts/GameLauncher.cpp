// First-launch defaults and the launch-time copy of the store.
#include "game/interactive_components/scripts/GameLauncher.h"

#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/Parse.h"

namespace InteractiveComponents {

namespace {

using Keys = CabinoraGameConstants::Prefs;

// The text form the switches are stored in.
constexpr std::string_view SwitchText(bool value) {
    // ReadSwitch parses this text back into a boolean, so the two words must stay ones that
    // ParseBool accepts.
    return value ? "True" : "False";
}

} // namespace

int GameLauncher::CurrentLevel() {
    return Engine::Prefs::GetInt(Keys::CurrentLevelNumber, 0);
}

void GameLauncher::SetCurrentLevel(int level) {
    Engine::Prefs::SetInt(Keys::CurrentLevelNumber, level);
}

// The defaults go in before the copy, so PlayerData holds them already on the very first launch.
void GameLauncher::Awake() {
    if (!Engine::Prefs::HasKey(Keys::FirstLaunch))
        WriteFirstLaunchValues();
    UpdatePlayerData();
}

void GameLauncher::WriteFirstLaunchValues() const {
    const DefaultPlayerData& d = defaultPlayerData;
    Engine::Prefs::SetInt(Keys::Coins, d.coins);
    Engine::Prefs::SetInt(Keys::Hearts, d.hearts);
    Engine::Prefs::SetInt(Keys::MaxHearts, d.maxHearts);
    Engine::Prefs::SetString(Keys::Sound, SwitchText(d.sound));
    Engine::Prefs::SetString(Keys::Haptics, SwitchText(d.haptics));
    Engine::Prefs::SetInt(Keys::CurrentLevelNumber, d.currentLevel);
    Engine::Prefs::SetInt(Keys::FreezePower, d.freezePower);
    Engine::Prefs::SetInt(Keys::JumpPower, d.jumpPower);
    Engine::Prefs::SetInt(Keys::ExpandPower, d.expandPower);
    // Written after all the values, because its presence alone makes Awake skip this method; it
    // must not be set while a default is still missing.
    Engine::Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Engine::Prefs::Save();
}

// A one-way snapshot: later changes in the store do not reach PlayerData until this runs again.
// The booster counts are left out, and BoosterController reads those from the store itself.
void GameLauncher::UpdatePlayerData() {
    // Without a target only the copy is skipped; first-launch values written just before remain in
    // the store.
    if (!playerData) {
        Engine::Log::Error("GameLauncher has no PlayerData to fill", this);
        return;
    }
    PlayerData& p = *playerData;
    p.coins = Engine::Prefs::GetInt(Keys::Coins, 0);
    p.hearts = Engine::Prefs::GetInt(Keys::Hearts, 0);
    p.maxHearts = Engine::Prefs::GetInt(Keys::MaxHearts, 0);
    p.sound = ReadSwitch(Keys::Sound);
    p.haptics = ReadSwitch(Keys::Haptics);
    p.currentLevel = CurrentLevel();
}

bool GameLauncher::ReadSwitch(std::string_view key) const {
    // An absent key becomes empty text and takes the same path as damaged text.
    const std::string text = Engine::Prefs::GetString(key, "");
    const Engine::ParseResult<bool> parsed = Engine::ParseBool(text);
    if (parsed)
        return *parsed.value;
    Engine::Log::Warning(
        Engine::Format("Stored \"{0}\" is \"{1}\", not True or False; reading it as on", key, text), this);
    return true;
}

} // namespace InteractiveComponents
