// KvFirebaseRemoteConfig<TGameData>: fetches the remote-configuration document, reads one parameter as
// JSON into a TGameData and broadcasts it as KvFirebaseRemoteEvent<TGameData> SetData. A fetch starts on
// each FetchData request, or by itself after the start-up step chosen in fetchDataIn.
//
// Values are read only once activation has completed. A failed or pending fetch, a missing parameter,
// or text that does not read as the record (malformed, not an object, a member of the wrong type) logs
// an error, broadcasts nothing and keeps the current record; members the document lacks take the
// record's defaults. There is no retry: the next request fetches again.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "engine/util/Format.h"
#include "engine/util/Task.h"
#include "engine/util/TimeSpan.h"
#include "services/remoteconfig/RemoteConfigService.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteConfigBase.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <string>

template <class TGameData>
class KvFirebaseRemoteConfig
    : public KvFirebaseRemoteConfigBase,
      public Korvane::Tools::Events::IKvEventListener<KvFirebaseRemoteEvent<TGameData>> {
public:
    static constexpr float AutoFetchDelay = 0.5f;

    AutoFetchType fetchDataIn = AutoFetchType::None;
    std::string dataKey = "Game_Data";
    TGameData gameData{};

    void OnKvEvent(KvFirebaseRemoteEvent<TGameData> kvEventData) override {
        if (kvEventData.Event != KvFirebaseRemoteEvents::FetchData)
            return;
        (void)FetchData();
        Engine::Log::Info("Called Here");
    }

protected:
    void Awake() override {
        KvFirebaseRemoteConfigBase::Awake();
        if (fetchDataIn == AutoFetchType::Awake)
            ScheduleFetch();
    }
    void Start() override {
        KvFirebaseRemoteConfigBase::Start();
        if (fetchDataIn == AutoFetchType::Start)
            ScheduleFetch();
    }
    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvFirebaseRemoteEvent<TGameData>>(this);
        if (fetchDataIn == AutoFetchType::Enable)
            ScheduleFetch();
    }
    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvFirebaseRemoteEvent<TGameData>>(this);
    }

private:
    using RemoteConfigService = Services::RemoteConfig::RemoteConfigService;

    // The delayed call dies with this component, so it may hold the component itself.
    void ScheduleFetch() {
        Invoke("FetchData", AutoFetchDelay, [this] { (void)FetchData(); });
    }

    Engine::Task<void> FetchData() {
        RemoteConfigService& remoteConfig = RemoteConfigService::DefaultInstance();
        // Zero cache age: the values always come from the server.
        Engine::Task<void> fetchTask = remoteConfig.FetchAsync(Engine::TimeSpan::Zero());
        fetchTask.ContinueOnMainThread(
            Engine::Runtime::Current().MainThread(),
            [self = Engine::Ref<KvFirebaseRemoteConfig>(this)](const Engine::Task<void>& task) {
                if (KvFirebaseRemoteConfig* config = self.Get())
                    config->FetchComplete(task);
            });
        return fetchTask;
    }

    void FetchComplete(const Engine::Task<void>& fetchTask) {
        if (!fetchTask.IsCompleted()) {
            Engine::Log::Error("Not Finished Yet", this);
            return;
        }
        RemoteConfigService& remoteConfig = RemoteConfigService::DefaultInstance();
        const auto status = remoteConfig.Info().lastFetchStatus;
        if (status != Services::RemoteConfig::LastFetchStatus::Success) {
            Engine::Log::Error(
                Engine::Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", status),
                this);
            return;
        }
        remoteConfig.ActivateAsync().ContinueOnMainThread(
            Engine::Runtime::Current().MainThread(),
            [self = Engine::Ref<KvFirebaseRemoteConfig>(this)](const Engine::Task<bool>&) {
                if (KvFirebaseRemoteConfig* config = self.Get())
                    config->ReadActivatedData();
            });
    }

    void ReadActivatedData() {
        Engine::Log::Info("Remote data loaded");
        const Services::RemoteConfig::ConfigValue value =
            RemoteConfigService::DefaultInstance().GetValue(dataKey);
        if (value.Source() == Services::RemoteConfig::ValueSource::StaticValue) {
            Engine::Log::Error(
                Engine::Format("Remote parameter \"{0}\" is missing; the current data stays.", dataKey),
                this);
            return;
        }
        Engine::JsonResult<TGameData> parsed = Engine::Json::TryFromText<TGameData>(value.StringValue());
        if (!parsed) {
            Engine::Log::Error(
                Engine::Format("Remote parameter \"{0}\" does not read as the game data ({1}); the "
                               "current data stays.",
                               dataKey, std::string(parsed.Error().what())),
                this);
            return;
        }
        gameData = std::move(parsed).Value();
        KvFirebaseRemoteEvent<TGameData>::SetGameData(gameData);
    }
};
