/*
 * Applies time scale and physics step together, either when OnKvEvent receives a request or when
 * the public methods are called directly. OnKvEvent picks an overload by whether the return delay
 * is above 0; the overloads with that delay change the scale first and then schedule DoRealtime.
 * Both factors pass through Usable before use, and a refused one leaves time and pending calls as
 * they were.
 */
#include "toolkit/shared/global_time/KvGlobalTimeManager.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"

#include <stdexcept>
#include <string>

using Engine::Time;
using Korvane::Tools::Events::RegisterEvent;

bool KvGlobalTimeManager::Usable(float factor, std::string_view field) const {
    // Written as a positive test so that NaN, which fails the comparison, is refused along with 0
    // and negative factors.
    if (factor > 0.0f)
        return true;
    Engine::Log::Error(Engine::Format("KvGlobalTimeManager: {0} has {1} = {2}; it must be above 0, so "
                                      "requests that need it are refused",
                                      ToString(), field, factor),
                       this);
    return false;
}

void KvGlobalTimeManager::Start() {
    (void)Usable(slowDownFactor, "slowDownFactor");
    (void)Usable(fastFactor, "fastFactor");
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(NormalPhysicsStep);
}

void KvGlobalTimeManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGlobalTimeManagerEvent>(this);
}

void KvGlobalTimeManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGlobalTimeManagerEvent>(this);
}

void KvGlobalTimeManager::DoSlowMotion(float stopTimeAfter) {
    if (!Usable(slowDownFactor, "slowDownFactor"))
        return;
    Time::SetTimeScale(slowDownFactor);
    // Shrinking the step with the scale keeps physics updates equally frequent in real time: with
    // 0.05 the step is 0.05 * 0.02 = 0.001 scaled seconds, which still lasts 0.02 real seconds.
    Time::SetFixedDeltaTime(Time::TimeScale() * NormalPhysicsStep);
    if (stopTimeAfter > 0.0f)
        Invoke(std::string(StopTimeCall), stopTimeAfter, [this] { StopTime(); });
}

void KvGlobalTimeManager::DoSlowMotion(float normalizeAfter, float stopTimeAfter) {
    // Checked here too, since the overload called below returns without telling its caller;
    // otherwise a refused slow motion would still schedule a return.
    if (!Usable(slowDownFactor, "slowDownFactor"))
        return;
    DoSlowMotion(stopTimeAfter);
    Invoke(std::string(DoRealtimeCall), normalizeAfter, [this] { DoRealtime(); });
}

void KvGlobalTimeManager::DoRealtime() {
    CancelInvoke(std::string(StopTimeCall));
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(NormalPhysicsStep);
}

void KvGlobalTimeManager::DoFastMotion() {
    if (!Usable(fastFactor, "fastFactor"))
        return;
    Time::SetTimeScale(fastFactor);
    // The step stays at 0.02 scaled seconds, so a scale of 2 needs about two physics steps per
    // 0.02 real seconds.
    Time::SetFixedDeltaTime(NormalPhysicsStep);
}

void KvGlobalTimeManager::DoFastMotion(float normalizeAfter) {
    if (!Usable(fastFactor, "fastFactor"))
        return;
    DoFastMotion();
    Invoke(std::string(DoRealtimeCall), normalizeAfter, [this] { DoRealtime(); });
}

void KvGlobalTimeManager::OnKvEvent(KvGlobalTimeManagerEvent kvEventData) {
    switch (kvEventData.Event) {
    case GlobalTimeEvents::DoSlowMotion:
        if (kvEventData.NormalizeTime > 0.0f)
            DoSlowMotion(kvEventData.NormalizeTime, kvEventData.StopTimeAfter);
        else
            DoSlowMotion(kvEventData.StopTimeAfter);
        return;
    case GlobalTimeEvents::DoFastMotion:
        if (kvEventData.NormalizeTime > 0.0f)
            DoFastMotion(kvEventData.NormalizeTime);
        else
            DoFastMotion();
        return;
    case GlobalTimeEvents::DoRealTime:
        DoRealtime();
        return;
    case GlobalTimeEvents::StopTime:
        return;
    }
    throw std::out_of_range("KvGlobalTimeManagerEvent: unknown event " +
                            std::to_string(static_cast<int>(kvEventData.Event)));
}
