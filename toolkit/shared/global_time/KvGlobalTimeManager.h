// KvGlobalTimeManager: owns the process-wide time scale and physics step for effects: slow motion,
// fast motion and the return to normal time, each optionally followed by an automatic return. The
// returns are delayed calls in scaled time, and a newer request does not cancel an older pending
// return. It sets normal time when it starts, so it has no place in a scene whose own rules set the
// time scale.
#pragma once

#include "toolkit/shared/global_time/KvGlobalTimeManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"

#include <string_view>

class KvGlobalTimeManager : public Engine::Behaviour,
                            public Korvane::Tools::Events::IKvEventListener<KvGlobalTimeManagerEvent> {
public:
    static constexpr float NormalPhysicsStep = 0.02f;
    static constexpr std::string_view StopTimeCall = "StopTime";
    static constexpr std::string_view DoRealtimeCall = "DoRealtime";

    // Editor-set time scales; each must be above 0, or the requests that need it do nothing.
    float slowDownFactor = 0.05f;
    float fastFactor = 2.0f;

    void DoSlowMotion(float stopTimeAfter);
    void DoSlowMotion(float normalizeAfter, float stopTimeAfter);
    void DoRealtime();
    void DoFastMotion();
    void DoFastMotion(float normalizeAfter);
    // Stopping time has no effect in this design; slow motion with a stop delay is plain slow motion.
    void StopTime() {}

    // An unknown kind is an argument-out-of-range error that reaches the raiser.
    void OnKvEvent(KvGlobalTimeManagerEvent kvEventData) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A scale of 0 would freeze the scene for good: the return is counted in scaled time.
    [[nodiscard]] bool Usable(float factor, std::string_view field) const;
};
