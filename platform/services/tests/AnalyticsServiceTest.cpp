// The analytics stand-in: the dependency check's delivery, the recorder and the JSON-lines log.
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StandardNames.h"

#include "engine/data/Json.h"

#include "services/tests/ServicesFixture.h"

#include <optional>
#include <sstream>
#include <thread>

using namespace Services::Analytics;

namespace {

// Checks when the dependency check reaches its caller and what the event recorder keeps. The
// check's result is seen only after frames have run, even when a worker thread produced it. Logged
// events can be read back at once from Events and, once SetLogFile has been called, from a file
// with one JSON object per line.
class AnalyticsServiceTest : public ServicesTest::ServicesFixture {
protected:
    AnalyticsService& Analytics() { return AnalyticsService::Current(); }
};

TEST_F(AnalyticsServiceTest, AWorkerThreadCheckIsContinuedOnTheMainThread) {
    Analytics().SetCheckOnWorkerThread(true);
    Analytics().SetDependencyStatus(DependencyStatus::UnavailableMissing);
    std::optional<DependencyStatus> seen;
    std::thread::id ranOn;
    // The continuation writes to locals of this test by reference, so the frame that runs it must
    // come before the test ends.
    Analytics().CheckAndFixDependenciesAsync().ContinueOnMainThread(
        runtime->MainThread(), [&](const Engine::Task<DependencyStatus>& t) {
            seen = t.Result();
            ranOn = std::this_thread::get_id();
        });
    // Waits until the worker has finished, so the next check proves that the continuation is held
    // for the main thread and not merely that the worker is slow.
    Analytics().JoinWorkers();
    EXPECT_FALSE(seen) << "a completed check still waits for the main thread";
    Frames(1);
    EXPECT_EQ(seen, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AnalyticsServiceTest, TheDefaultCheckCompletesOnALaterFrame) {
    Engine::Task<DependencyStatus> check = Analytics().CheckAndFixDependenciesAsync();
    EXPECT_FALSE(check.IsCompleted());
    Seconds(0.5);
    EXPECT_EQ(check.Result(), DependencyStatus::Available);
    EXPECT_TRUE(Analytics().DefaultApp());
}

TEST_F(AnalyticsServiceTest, EventsAreRecordedAndAppendedAsJsonLines) {
    const auto log = folder / "events.jsonl";
    ASSERT_TRUE(Analytics().SetLogFile(log));
    Analytics().LogEvent(
        StandardNames::EventLevelUp,
        {Parameter("success", 1), Parameter(StandardNames::ParameterLevel, std::int64_t{1} << 40)});
    Analytics().LogEvent("ui_interaction", {Parameter("ui_name", "Settings"), Parameter("ui_action", "")});
    Analytics().LogEvent("log_event", "log", "text \"quoted\"");

    ASSERT_EQ(Analytics().Events().size(), 3u);
    const LoggedEvent& levelUp = Analytics().Events()[0];
    EXPECT_EQ(levelUp.name, "level_up");
    ASSERT_TRUE(levelUp.Find("level"));
    // 1 << 40 is 1099511627776, which does not fit in 32 bits, so a narrowing anywhere on the way
    // would show here and in the log line below.
    EXPECT_EQ(levelUp.Find("level")->Integer(), std::int64_t{1} << 40);
    EXPECT_TRUE(levelUp.Find("success")->IsInteger());
    EXPECT_EQ(Analytics().Events()[1].Find("ui_action")->Text(), "");

    std::istringstream lines(EngineTest::ScratchFolder::Read(log));
    std::string line;
    std::vector<std::string> read;
    while (std::getline(lines, line))
        read.push_back(line);
    ASSERT_EQ(read.size(), 3u);
    // Compared as exact text: the parameters keep the order of the call, with success ahead of
    // level.
    EXPECT_EQ(read[0], R"({"name":"level_up","parameters":{"success":1,"level":1099511627776}})");
    EXPECT_EQ(Engine::Json::Parse(read[2])["parameters"]["log"], "text \"quoted\"");
    EXPECT_FALSE(Logged("", Engine::LogLevel::Warning));
}

TEST_F(AnalyticsServiceTest, InvalidNamesAreWarnedAboutButStillRecorded) {
    // The event name contains a space and the parameter name starts with a digit. Each gets its
    // own warning, and neither stops the recording.
    Analytics().LogEvent("Level Start", "1st", std::int64_t{3});
    EXPECT_TRUE(Logged("'Level Start' is not a valid event name", Engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("'1st'", Engine::LogLevel::Warning));
    EXPECT_EQ(Analytics().Events().size(), 1u);
}

} // namespace
