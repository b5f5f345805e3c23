// The sample scenario files under assets/Scenarios, for running the game against the service
// stand-ins: every ads scenario reads, and every remote document reaches the listeners as a record.
#include "game/scripts/ads/CabinoraRemoteConfig.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "services/remoteconfig/RemoteConfigService.h"
#include "services/scenario/AdsScenario.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

using Remote = KvFirebaseRemoteEvent<CabinoraGameData>;

std::filesystem::path Sample(const char* name) {
    return std::filesystem::path(CABINORA_ASSETS_DIR) / "Scenarios" / name;
}

// Registration lasts exactly as long as the object: the constructor adds this address to the event
// manager and the destructor takes it off. Copying is deleted because a copy would share no
// registration of its own, yet its destructor would still try to remove one.
struct RecordSpy : Korvane::Tools::Events::IKvEventListener<Remote> {
    std::optional<CabinoraGameData> received;
    RecordSpy() { Korvane::Tools::Events::KvEventManager::AddListener<Remote>(this); }
    ~RecordSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<Remote>(this); }
    RecordSpy(const RecordSpy&) = delete;
    RecordSpy& operator=(const RecordSpy&) = delete;
    void OnKvEvent(Remote e) override {
        // Other kinds of remote event leave the optional empty, so a value here means a SetData
        // arrived. A later SetData overwrites an earlier one.
        if (e.Event == KvFirebaseRemoteEvents::SetData)
            received = e.GameData;
    }
};

using SampleScenariosTest = Engine::Testing::EngineFixture;

TEST_F(SampleScenariosTest, TheAdsScenariosRead) {
    for (const char* name : {"ads.json", "ads_no_fill.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Services::Scenario::AdsScenario::LoadFile(Sample(name)).has_value());
    }
    // A successful load says nothing about the contents, so the no-fill file is read again and its
    // rewarded flag checked.
    const auto noFill = Services::Scenario::AdsScenario::LoadFile(Sample("ads_no_fill.json"));
    ASSERT_TRUE(noFill);
    EXPECT_FALSE(noFill->rewarded.fill);
}

struct DocumentCase {
    const char* file;
    bool iapDriven;
    bool interstitials;
    int startAfter;
    bool inGame;
};

TEST_F(SampleScenariosTest, TheRemoteDocumentsBroadcastTheirRecords) {
    const DocumentCase cases[] = {{"remote_config.json", false, true, 2, true},
                                  {"remote_config_iap.json", true, true, 2, false},
                                  {"remote_config_no_interstitials.json", false, false, 6, false}};
    Engine::GameObject::Create("Remote config")->AddComponent<CabinoraRemoteConfig>();
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh spy starts empty for each document, so a record left from the previous one
        // cannot satisfy the checks below.
        RecordSpy spy;
        Services::RemoteConfig::RemoteConfigService::Current().SetDocumentFile(Sample(c.file));
        Remote::FetchData();
        // The record is looked for only after a second of stepped time, so it need not arrive
        // inside FetchData.
        Seconds(1.0);
        // Stops before an empty optional is dereferenced. It also leaves the whole test, so the
        // remaining documents go unchecked.
        ASSERT_TRUE(spy.received);
        EXPECT_EQ(spy.received->iapDrivenEconomy, c.iapDriven);
        EXPECT_EQ(spy.received->interstitialsEnabled, c.interstitials);
        EXPECT_EQ(spy.received->interstitialsStartAfterLevels, c.startAfter);
        EXPECT_EQ(spy.received->inGameInterstitialEnabled, c.inGame);
    }
}

} // namespace
