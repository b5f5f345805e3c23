// KvAnalyticsBase<T>: the base of an analytics back end T, each its own persistent singleton so several
// run side by side. It hears KvAnalyticsEvent and the level-won and level-lost callbacks while active and
// calls one handler per kind. The level handlers write an editor-only trace; the data handlers are the
// back end's to write.
#pragma once

#include "engine/core/Log.h"
#include "engine/util/Format.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsLevelCallbacks.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <memory>
#include <string_view>

// Turns analytics requests into virtual handler calls on the back end T. Requests arrive by two
// routes: the bus delivers a KvAnalyticsEvent to OnKvEvent, which switches on its kind, while
// KvAnalyticsLevelCallbacks calls LevelComplete and LevelFailed directly. OnEnable joins both
// routes and OnDisable leaves both, so an override of either has to call the base version.
// GameStart belongs to neither route and runs from Start.
template <class T>
class KvAnalyticsBase : public KvPersistentSingleton<T>,
                        public Korvane::Tools::Events::IKvEventListener<KvAnalyticsEvent> {
public:
    // Gates only Trace; the handlers run whatever its value.
    bool enableLogs = false;

    // Data records are passed on as they arrive, with no test for null or for the concrete type,
    // so the handlers must make those checks.
    void OnKvEvent(KvAnalyticsEvent kvEventData) override {
        switch (kvEventData.Event) {
        case KvAnalyticsEvents::LevelComplete:
            LevelComplete();
            break;
        case KvAnalyticsEvents::LevelFailed:
            LevelFailed();
            break;
        case KvAnalyticsEvents::LevelRestart:
            LevelRestart();
            break;
        case KvAnalyticsEvents::LevelStart:
            LevelStart();
            break;
        case KvAnalyticsEvents::PowerUpUsed:
            PowerUpUsed(kvEventData.PowerUpAnalyticsData);
            break;
        case KvAnalyticsEvents::ShopEntered:
            ShopEntered(kvEventData.ShopEnteredAnalyticsData);
            break;
        case KvAnalyticsEvents::UIInteraction:
            UIInteraction(kvEventData.UIInteractionAnalyticsData);
            break;
        case KvAnalyticsEvents::LogEvent:
            LogEvent(kvEventData.LogEventAnalyticsData);
            break;
        case KvAnalyticsEvents::EconomyEvent:
            EconomyEvent(kvEventData.EconomyAnalyticsData);
            break;
        default:
            break;
        }
    }

protected:
    // The singleton's own start step goes first, so GameStart runs after it.
    void Start() override {
        KvPersistentSingleton<T>::Start();
        GameStart();
    }

    void OnEnable() override {
        // A pointer to a virtual member calls the final override, so T's LevelComplete runs here
        // too. A level end raised on both routes reaches the handler twice.
        KvAnalyticsLevelCallbacks::OnLevelComplete.Add(this, &KvAnalyticsBase::LevelComplete);
        KvAnalyticsLevelCallbacks::OnLevelFailed.Add(this, &KvAnalyticsBase::LevelFailed);
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvAnalyticsEvent>(this);
    }

    void OnDisable() override {
        // Names the same object and member pairs that OnEnable added, so the static events keep no
        // entry for a disabled component.
        KvAnalyticsLevelCallbacks::OnLevelComplete.Remove(this, &KvAnalyticsBase::LevelComplete);
        KvAnalyticsLevelCallbacks::OnLevelFailed.Remove(this, &KvAnalyticsBase::LevelFailed);
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvAnalyticsEvent>(this);
    }

    // An override replaces the trace unless it also calls the base version.
    virtual void GameStart() { Trace("{0} => Game Start"); }
    virtual void LevelStart() { Trace("{0} => Level Start"); }
    // Offered to back ends; the base never calls it.
    virtual void GameplayStart() { Trace("{0} => Gameplay Start"); }
    virtual void LevelComplete() { Trace("{0} => Level Complete"); }
    virtual void LevelFailed() { Trace("{0} => Level Failed"); }
    virtual void LevelRestart() { Trace("{0} => Level Restart"); }
    // This and the four data handlers below are pure, so T can be instantiated only when it
    // defines all five.
    virtual void PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> data) = 0;
    virtual void EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> data) = 0;
    virtual void LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> data) = 0;
    virtual void UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase> data) = 0;
    virtual void ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> data) = 0;

private:
    // The format must contain {0}, which takes the component's text: a ToString of "Shop" gives
    // "Shop => Game Start". The this-> is required because the base class depends on T.
    void Trace(std::string_view format) const {
        if (enableLogs && Engine::Log::InsideEditor())
            Engine::Log::Info(Engine::Format(format, this->ToString()), this);
    }
};
