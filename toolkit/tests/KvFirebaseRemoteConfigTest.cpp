// The remote-configuration component over the stand-in: fetch on request or by itself, a good document
// broadcast as the parsed record, and the documents that broadcast nothing and keep the current record.
#include "toolkit/firebase_remote_config/KvFirebaseRemoteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/data/JsonField.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tests/ScratchFolder.h"
#include "services/remoteconfig/RemoteConfigService.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;
using Services::RemoteConfig::RemoteConfigService;

// The record that the component is instantiated with. Fields ties each JSON name to its member, so
// a member left out of that tuple would not be read from a document.
struct TuningData {
    bool enabled = false;
    // The default 6 differs from the 42 set in MakeConfig and the 9 in GoodDocument, so a value in
    // a check tells which source it came from.
    int startLevel = 6;
    static constexpr auto Fields = std::tuple{Engine::JsonField{"enabled", &TuningData::enabled},
                                              Engine::JsonField{"startLevel", &TuningData::startLevel}};
};

using TuningEvent = KvFirebaseRemoteEvent<TuningData>;
using TuningConfig = KvFirebaseRemoteConfig<TuningData>;

// Listens for as long as it exists. Copying is deleted because a copy would not have been
// registered, yet its destructor would still remove a listener.
struct Spy : IKvEventListener<TuningEvent> {
    std::vector<KvFirebaseRemoteEvents> kinds;
    std::vector<TuningData> received;
    Spy() { KvEventManager::AddListener<TuningEvent>(this); }
    ~Spy() override { KvEventManager::RemoveListener<TuningEvent>(this); }
    Spy(const Spy&) = delete;
    Spy& operator=(const Spy&) = delete;
    void OnKvEvent(TuningEvent e) override {
        kinds.push_back(e.Event);
        // Requests travel as the same event type as results, so the record is kept for SetData
        // alone while kinds logs both.
        if (e.Event == KvFirebaseRemoteEvents::SetData)
            received.push_back(e.GameData);
    }
};

class KvFirebaseRemoteConfigTest : public Engine::Testing::EngineFixture {
protected:
    static RemoteConfigService& Remote() { return RemoteConfigService::Current(); }

    // A null text points the service at a file that is not written, which makes the next fetch
    // fail. It can be called again between fetches to change what the service delivers.
    void UseDocument(const char* text) {
        if (text)
            Remote().SetDocumentFile(folder.Write("remote_config.json", text));
        else
            Remote().SetDocumentFile(folder / "no_such_document.json");
    }

    // The holder is created inactive so that the fetch choice and the record are in place before
    // the awake, enable and start steps run. Switching it on earlier would run them with the
    // defaults.
    TuningConfig& MakeConfig(TuningConfig::AutoFetchType fetchIn = TuningConfig::AutoFetchType::None) {
        Engine::GameObject* holder = Engine::GameObject::Create("Remote config", false);
        TuningConfig* config = holder->AddComponent<TuningConfig>();
        config->fetchDataIn = fetchIn;
        config->gameData.startLevel = 42; // the editor's record
        holder->SetActive(true);
        return *config;
    }

    EngineTest::ScratchFolder folder;
};

constexpr const char* GoodDocument = R"({"Game_Data": {"enabled": true, "startLevel": 9}})";

TEST_F(KvFirebaseRemoteConfigTest, AGoodDocumentIsFetchedOnRequestAndBroadcast) {
    UseDocument(GoodDocument);
    TuningConfig& config = MakeConfig();
    Spy spy;
    // Two seconds is well past the half-second delay of an automatic fetch, so a component that
    // fetched by itself would be caught here.
    Seconds(2.0);
    EXPECT_EQ(Remote().FetchCount(), 0) << "nothing is fetched before a request";

    TuningEvent::FetchData();
    // The count rises without a frame in between, so the request event reaches the component
    // within the call. The result needs time, which is why nothing has been received yet.
    EXPECT_EQ(Remote().FetchCount(), 1);
    EXPECT_TRUE(Logged("Called Here", Engine::LogLevel::Info)) << "logged before the fetch completes";
    EXPECT_TRUE(spy.received.empty());

    Seconds(1.0);
    ASSERT_EQ(spy.received.size(), 1u);
    EXPECT_TRUE(spy.received[0].enabled);
    EXPECT_EQ(spy.received[0].startLevel, 9);
    // The spy hears the request as well as the answer, in that order, since both go out through
    // the same event.
    EXPECT_EQ(spy.kinds, (std::vector{KvFirebaseRemoteEvents::FetchData, KvFirebaseRemoteEvents::SetData}));
    // The component stores the parsed record itself besides broadcasting it, replacing the 42 it
    // was set up with.
    EXPECT_EQ(config.gameData.startLevel, 9);
    EXPECT_TRUE(Logged("Remote data loaded", Engine::LogLevel::Info));
}

TEST_F(KvFirebaseRemoteConfigTest, MembersTheDocumentLacksTakeTheRecordsDefaults) {
    // The parameter is a string that contains JSON here, while GoodDocument holds a plain object.
    // The component has to read both forms.
    UseDocument(R"({"Game_Data": "{\"enabled\": true}"})");
    TuningConfig& config = MakeConfig();
    TuningEvent::FetchData();
    Seconds(1.0);
    EXPECT_TRUE(config.gameData.enabled);
    // The document is read into a fresh record and not over the current one, so the missing member
    // falls back from 42 to 6.
    EXPECT_EQ(config.gameData.startLevel, 6) << "the record's default, not the editor's 42";
}

// One document that must be refused, with the text that has to turn up in the log for it.
struct BrokenCase {
    const char* name;
    const char* document; // nullptr: no document at all
    const char* error;
};

// GoogleTest finds this overload by the argument's type and prints the name where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class KvFirebaseRemoteConfigBrokenTest : public KvFirebaseRemoteConfigTest,
                                         public ::testing::WithParamInterface<BrokenCase> {};

// A good fetch comes first, so there is a record of 9 to keep and exactly one broadcast to count
// from. Without it, keeping the last record could not be told from holding the defaults.
TEST_P(KvFirebaseRemoteConfigBrokenTest, BroadcastsNothingAndKeepsTheLastRecord) {
    const BrokenCase& c = GetParam();
    UseDocument(GoodDocument);
    TuningConfig& config = MakeConfig();
    Spy spy;
    TuningEvent::FetchData();
    Seconds(1.0);
    ASSERT_EQ(spy.received.size(), 1u);

    // The same component fetches again with the bad document. Both checks compare with the state
    // after the first fetch: still one record received, and still level 9.
    UseDocument(c.document);
    TuningEvent::FetchData();
    Seconds(1.0);
    EXPECT_EQ(spy.received.size(), 1u);
    EXPECT_EQ(config.gameData.startLevel, 9);
    EXPECT_TRUE(Logged(c.error)) << c.error;
}

// The cases fail at successive stages: the fetch itself, the lookup of the parameter, the parsing
// of its text, the shape of the value, and the type of one member. Each name becomes part of a
// test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, KvFirebaseRemoteConfigBrokenTest,
    ::testing::Values(
        BrokenCase{"NoDocument", nullptr, "FetchComplete was unsuccessful\nLastFetchStatus: Failure"},
        BrokenCase{"MissingParameter", R"({"Other": "{}"})", "Remote parameter \"Game_Data\" is missing"},
        BrokenCase{"NotJson", R"({"Game_Data": "{\"enabled\": tru"})", "does not read as the game data"},
        BrokenCase{"NotAnObject", R"({"Game_Data": [1, 2]})", "expected object"},
        BrokenCase{"WrongType", R"({"Game_Data": {"startLevel": "seven"}})", "startLevel: expected"}),
    [](const auto& info) { return std::string(info.param.name); });

// An automatic fetch choice and the number of fetches it must cause after one activation.
struct AutoFetchCase {
    const char* name;
    TuningConfig::AutoFetchType type;
    int fetches;
};

void PrintTo(const AutoFetchCase& c, std::ostream* out) {
    *out << c.name;
}

class KvFirebaseRemoteConfigAutoTest : public KvFirebaseRemoteConfigTest,
                                       public ::testing::WithParamInterface<AutoFetchCase> {};

TEST_P(KvFirebaseRemoteConfigAutoTest, FetchesHalfASecondAfterTheChosenStep) {
    const AutoFetchCase& c = GetParam();
    UseDocument(GoodDocument);
    // The spy is registered before the component exists, so it cannot miss an event sent during
    // activation.
    Spy spy;
    MakeConfig(c.type);
    // At 0.4 s the half-second delay has not run out. The further second takes the total to 1.4 s,
    // enough for both the delay and the fetch to finish.
    Seconds(0.4);
    EXPECT_EQ(Remote().FetchCount(), 0);
    Seconds(1.0);
    EXPECT_EQ(Remote().FetchCount(), c.fetches);
    // Each fetch brings one record, so the two counts agree, including 0 and 0 when no step is
    // chosen.
    EXPECT_EQ(spy.received.size(), static_cast<std::size_t>(c.fetches));
}

// Activating the object runs awake, enable and start one after another. A count of 1 for each
// therefore shows that the two steps not chosen stay quiet.
INSTANTIATE_TEST_SUITE_P(AutoFetch, KvFirebaseRemoteConfigAutoTest,
                         ::testing::Values(AutoFetchCase{"None", TuningConfig::AutoFetchType::None, 0},
                                           AutoFetchCase{"Awake", TuningConfig::AutoFetchType::Awake, 1},
                                           AutoFetchCase{"Start", TuningConfig::AutoFetchType::Start, 1},
                                           AutoFetchCase{"Enable", TuningConfig::AutoFetchType::Enable, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KvFirebaseRemoteConfigTest, EachActivationFetchesAgainWhenChosen) {
    UseDocument(GoodDocument);
    TuningConfig& config = MakeConfig(TuningConfig::AutoFetchType::Enable);
    Seconds(1.0);
    // Switching off and on repeats the enable step but not awake or start, so Enable is the choice
    // that fetches again: one fetch from the first activation and one from this.
    config.GetGameObject().SetActive(false);
    config.GetGameObject().SetActive(true);
    Seconds(1.0);
    EXPECT_EQ(Remote().FetchCount(), 2);
}

} // namespace
