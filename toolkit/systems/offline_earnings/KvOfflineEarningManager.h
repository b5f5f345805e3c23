// KvOfflineEarningManager: pays toolkit points for the time the application was away. It stores the
// local time when the application is paused or quits; when it is created at the next start it measures
// the time away once and, from one hour on, shows the earning in its panel, which the claim button pays.
// The claim stores the time as well, so a run that ends without a pause or a quit (a crash) cannot pay
// the same hours again. A stored time that cannot be read earns nothing until the next one is stored.
#pragma once

#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/systems/offline_earnings/OfflineEarningPanel.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/core/Ref.h"
#include "engine/util/DateTime.h"

#include <optional>
#include <string>

class KvOfflineEarningManager : public KvPersistentSingleton<KvOfflineEarningManager>,
                                public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    float baseEarningRate = 1.0f;
    float maxEarnings = 100.0f;
    Engine::Ref<OfflineEarningPanel> offlineEarningPanel;
    bool enableLogs = false;
    // Test mode: pretend the application was away hoursPassed hours.
    bool testing = false;
    float hoursPassed = 0.0f;

    [[nodiscard]] float OfflineEarning() const { return _offlineEarning; }
    void SetOfflineEarning(float value) { _offlineEarning = value; }

    void CalculateOfflineEarnings();
    // Points for a time away in hours, up to the cap.
    [[nodiscard]] float CalculateEarnings(float offlineDuration) const;

    void OnKvEvent(KvUIButtonEvent kvEvent) override;

    // The stored form: the invariant culture's general date and time, "MM/dd/yyyy HH:mm:ss".
    [[nodiscard]] static std::string FormatTime(const Engine::DateTime& time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SetLastActiveTime();
    void Trace(const std::string& line) const;

    float _offlineEarning = 0.0f;
    std::optional<Engine::DateTime> testingTime;
};
