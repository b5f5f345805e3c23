/*
 * Turns the time since the last stored moment into points and holds them until they are claimed.
 * Awake starts the calculation, which reads the stored text, measures the hours, caps the result
 * in _offlineEarning and opens the panel. A claim button event later pays that field, clears it
 * and stores a new time.
 */
#include "toolkit/systems/offline_earnings/KvOfflineEarningManager.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningClaimButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/util/Culture.h"
#include "engine/util/Format.h"
#include "engine/util/Numbers.h"
#include "engine/util/WallClock.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

namespace {
constexpr std::string_view Key = KvConstants::KvData::KvPrefs::LastActiveTime;
}

// Written with the invariant culture because CalculateOfflineEarnings parses with the same one; a
// text in the user's culture might not read back.
std::string KvOfflineEarningManager::FormatTime(const Engine::DateTime& time) {
    return time.ToString(Engine::Culture::Invariant());
}

void KvOfflineEarningManager::Awake() {
    KvPersistentSingleton::Awake();
    // Once per run: a second copy, on its way out, neither measures nor shows anything.
    if (Instance() != this)
        return;
    // This must come before the calculation, which takes testingTime in place of the stored text.
    // With hoursPassed at 5 the start lies five hours back.
    if (testing)
        testingTime = Engine::WallClock::Now().AddHours(-static_cast<double>(hoursPassed));
    CalculateOfflineEarnings();
}

void KvOfflineEarningManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvOfflineEarningManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvOfflineEarningManager::Trace(const std::string& line) const {
    if (enableLogs && Engine::Log::InsideEditor())
        Engine::Log::Info(line, this);
}

void KvOfflineEarningManager::CalculateOfflineEarnings() {
    const std::string stored = Engine::Prefs::GetString(Key);
    if (stored.empty() && !testing) {
        Trace("No stored last active time found.");
        return;
    }
    std::optional<Engine::DateTime> lastActive = testingTime;
    if (!testing) {
        lastActive = Engine::DateTime::Parse(stored, Engine::Culture::Invariant());
        if (!lastActive) {
            Engine::Log::Error("KvOfflineEarningManager: the stored last active time \"" + stored +
                                   "\" cannot be read; nothing is earned until the next time is stored",
                               this);
            return;
        }
    }
    if (!lastActive)
        return;
    // TotalHours keeps the fraction, so 90 minutes give 1.5. A clock set back gives a negative
    // number, which the next check turns away.
    const auto hoursAway = static_cast<float>((Engine::WallClock::Now() - *lastActive).TotalHours());
    if (hoursAway < 1.0f)
        return;
    Trace("Offline Duration: " + Engine::ToText(hoursAway) + " hours");
    _offlineEarning = CalculateEarnings(hoursAway);
    OfflineEarningPanel* panel = offlineEarningPanel.Get();
    if (!panel) {
        Engine::Log::Error("KvOfflineEarningManager: " + ToString() + " has no panel to show the earning in",
                           this);
        return;
    }
    panel->SetEarningText(_offlineEarning);
    panel->EnablePanel();
}

float KvOfflineEarningManager::CalculateEarnings(float offlineDuration) const {
    // With the default rate of 1 and cap of 100, 30 hours give 30 points and 150 hours give 100.
    return std::min(offlineDuration * baseEarningRate, maxEarnings);
}

// Other buttons raise the same event, so the button's class decides; an empty reference fails the
// cast too and is ignored.
void KvOfflineEarningManager::OnKvEvent(KvUIButtonEvent kvEvent) {
    if (!dynamic_cast<KvOfflineEarningClaimButton*>(kvEvent.ButtonType.Get()))
        return;
    if (OfflineEarningPanel* panel = offlineEarningPanel.Get())
        panel->DisablePanel();
    // RoundToInt is also what the panel uses for its text, so the amount paid matches the amount
    // shown.
    KvGameManager::AddPoints(Engine::Numbers::RoundToInt(_offlineEarning));
    // Cleared after paying, so another press adds 0 points.
    _offlineEarning = 0.0f;
    // The hours just paid must not count again should this run end without a pause or a quit.
    SetLastActiveTime();
}

void KvOfflineEarningManager::OnApplicationPause(bool paused) {
    if (paused)
        SetLastActiveTime();
}

void KvOfflineEarningManager::OnApplicationQuit() {
    SetLastActiveTime();
}

void KvOfflineEarningManager::SetLastActiveTime() {
    Engine::Prefs::SetString(Key, FormatTime(Engine::WallClock::Now()));
}
