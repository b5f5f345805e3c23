// The remote-configuration stand-in: fetch from the local document, activation, reads, failures.
#include "services/remoteconfig/RemoteConfigService.h"

#include "engine/data/Prefs.h"

#include "services/tests/ServicesFixture.h"

#include <optional>
#include <string>

using namespace Services::RemoteConfig;
using Engine::TimeSpan;

namespace {

// Follows a value from the local JSON document to the reader in two steps: a fetch takes the
// document in, and activation makes its values readable. Both are tasks that finish on later
// frames, so the tests run time between the call and the check. The document file is set or
// written before the fetch that should see it, and the cache age passed to that fetch decides
// whether the file is read again.
class RemoteConfigServiceTest : public ServicesTest::ServicesFixture {
protected:
    RemoteConfigService& Config() { return RemoteConfigService::Current(); }

    void UseDocument(const char* text) { Config().SetDocumentFile(folder.Write("remote_config.json", text)); }

    // Fetch, then activate, each continued on the main thread as the game does; true when both ran.
    bool FetchAndActivate(TimeSpan cache = TimeSpan::Zero()) {
        bool activated = false;
        Config().FetchAsync(cache).ContinueOnMainThread(
            runtime->MainThread(), [&](const Engine::Task<void>& t) {
                // A faulted fetch is not done in this sense, so activation is skipped and the
                // helper returns false.
                if (t.IsDone())
                    Config().ActivateAsync().ContinueOnMainThread(
                        runtime->MainThread(), [&](const Engine::Task<bool>&) { activated = true; });
            });
        Seconds(1.0);
        // True means that the activation ran, not that it brought anything new: its own result is
        // ignored. A fetch answered from the cache therefore returns true as well.
        return activated;
    }
};

TEST_F(RemoteConfigServiceTest, AMissingKeyReadsAsEmptyText) {
    // Game_Data is text that happens to hold JSON and comes back unescaped, while Inline is a real
    // object and comes back as compact JSON.
    UseDocument(R"({"Game_Data": "{\"interstitialsEnabled\":true}", "Inline": {"a": 1}})");
    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), R"({"interstitialsEnabled":true})");
    EXPECT_EQ(Config().GetValue("Game_Data").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(Config().GetValue("Inline").StringValue(), R"({"a":1})")
        << "non-text members keep their JSON text";

    const ConfigValue missing = Config().GetValue("Missing_Key");
    EXPECT_EQ(missing.StringValue(), "");
    // The source is what tells a key that is absent from one whose remote value is empty.
    EXPECT_EQ(missing.Source(), ValueSource::StaticValue);
}

// The name becomes the test's suffix, and the text is written to the document as it stands.
struct FailingDocument {
    const char* name;
    const char* text; // nullptr: no file at all
};

void PrintTo(const FailingDocument& c, std::ostream* out) {
    *out << c.name;
}

class FailingFetchTest : public RemoteConfigServiceTest,
                         public ::testing::WithParamInterface<FailingDocument> {};

TEST_P(FailingFetchTest, FaultsTheTaskAndReportsFailure) {
    if (GetParam().text)
        UseDocument(GetParam().text);
    else
        Config().SetDocumentFile(folder / "remote_config.json");
    Engine::Task<void> fetch = Config().FetchAsync(TimeSpan::Zero());
    // Read before any frame has run, so the fetch has started but cannot have finished.
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Pending);
    Seconds(1.0);
    EXPECT_TRUE(fetch.IsFaulted());
    // A faulted task counts as completed too, so waiting for completion alone does not tell
    // success from failure.
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(Config().Keys().empty());
}

// The last document is valid JSON, but an array has no keys to offer, so it fails like a malformed
// one.
INSTANTIATE_TEST_SUITE_P(Documents, FailingFetchTest,
                         ::testing::Values(FailingDocument{"NoFile", nullptr},
                                           FailingDocument{"Malformed", "{\"a\": "},
                                           FailingDocument{"NotAnObject", "[\"a\", \"b\"]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigServiceTest, FetchedValuesWaitForActivation) {
    UseDocument(R"({"Game_Data": "first"})");
    Config().SetFetchLatency(0.5);
    Engine::Task<void> fetch = Config().FetchAsync(TimeSpan::Zero());
    // The checks fall at 0.25 s and 0.75 s, on either side of the 0.5 s latency.
    Seconds(0.25);
    EXPECT_FALSE(fetch.IsCompleted()) << "the latency holds the fetch";
    Seconds(0.5);
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), "") << "fetched, not active yet";

    Engine::Task<bool> first = Config().ActivateAsync();
    Frames(1);
    EXPECT_EQ(first.Result(), true);
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), "first");
    // Activating again without a fetch in between succeeds as a task but gives false.
    Engine::Task<bool> again = Config().ActivateAsync();
    Frames(1);
    EXPECT_EQ(again.Result(), false) << "nothing new to activate";
}

TEST_F(RemoteConfigServiceTest, AFetchWithinTheCacheAgeKeepsTheLastDocument) {
    UseDocument(R"({"Game_Data": "first"})");
    ASSERT_TRUE(FetchAndActivate());
    UseDocument(R"({"Game_Data": "second"})");
    // The last fetch is far less than an hour old, so the changed file is not read and "first"
    // stays active. The zero age in the next call forces a new read.
    ASSERT_TRUE(FetchAndActivate(TimeSpan(1, 0, 0)));
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), "first");
    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), "second");
    // Counts the calls, including the one answered from the cache.
    EXPECT_EQ(Config().FetchCount(), 3);
}

TEST_F(RemoteConfigServiceTest, WithoutAFileOptionTheDocumentIsReadBesideTheStore) {
    (void)Engine::Prefs::Uninstall();
    folder.Write("profile/remote_config.json", R"({"Game_Data": "beside the store"})");
    // The store's folder decides where the document is looked for when no file was set. This test
    // installs the store itself and so removes it again at the end.
    Engine::Prefs::Install(Engine::KeyValueStore::Open(folder / "profile" / "prefs.sqlite"));
    EXPECT_EQ(Config().DocumentFile(), folder / "profile" / RemoteConfigService::DefaultDocumentName);
    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(Config().GetValue("Game_Data").StringValue(), "beside the store");
    (void)Engine::Prefs::Uninstall();
}

} // namespace
