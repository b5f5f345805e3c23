// Killing a process that writes the store every frame, at seeded moments, a few dozen times: every
// frame it acknowledged (after the end-of-frame commit) must be there on the next open, whole.
//
// The writer runs the engine's own frame loop, so the commit is the one the runtime makes at the end of
// every frame. Some rounds start on an empty folder, so kills also land while the file is being made.
// Setting CABINORA_KILL_TEST_EARLY_ACK=1 makes the writer acknowledge inside Update, before the commit:
// the test must then fail, which shows it can see a lost frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// Large enough to spread a frame's write over several pages, and different in every frame.
std::string Payload(int frame) {
    const std::string digits = std::to_string(frame) + ":";
    std::string payload;
    while (payload.size() < 6000)
        payload += digits;
    return payload;
}

class FrameWriter : public Behaviour {
public:
    int ackFd = -1;
    bool earlyAck = false;
    int frame = 0;

    void Update() override {
        ++frame;
        Prefs::SetInt("Frame", frame);
        Prefs::SetString("FrameText", std::to_string(frame));
        Prefs::SetFloat("FrameFloat", static_cast<float>(frame));
        Prefs::SetString("FramePayload", Payload(frame));
        if (earlyAck)
            Acknowledge();
    }
    void Acknowledge() const {
        if (::write(ackFd, &frame, sizeof frame) != sizeof frame)
            ::_exit(4);
    }
};

// The child's whole life: it never returns, it is killed.
[[noreturn]] void RunWriter(const fs::path& file, int ackFd, bool earlyAck) {
    Log::SetEcho(false);
    Prefs::Install(KeyValueStore::Open(file));
    Runtime::Options options;
    options.virtualClock = true;
    Runtime runtime(options);
    auto* writer = GameObject::Create("Writer")->AddComponent<FrameWriter>();
    writer->ackFd = ackFd;
    writer->earlyAck = earlyAck;
    writer->frame = Prefs::GetInt("Frame", 0);
    for (;;) {
        runtime.Step(); // Update, then the end-of-frame commit
        if (!earlyAck)
            writer->Acknowledge();
    }
}

TEST(KeyValueStoreKillTest, NoAcknowledgedFrameIsLostOrTorn) {
    Log::SetEcho(false);
    const char* early = std::getenv("CABINORA_KILL_TEST_EARLY_ACK");
    const bool earlyAck = early && std::string(early) == "1";
    EngineTest::ScratchFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    std::mt19937 random(20260607u);
    int previous = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        // Every fourth round on average starts on an empty folder; the others go on from the last kill.
        const bool fresh = round == 0 || random() % 4 == 0;
        // 0 kills before the first frame is acknowledged: inside the store's opening (or its creation).
        const int acksBeforeKill = static_cast<int>(random() % 120);
        SCOPED_TRACE("round " + std::to_string(round) + (fresh ? ", fresh" : "") + ", kill after " +
                     std::to_string(acksBeforeKill) + " acknowledgements");
        if (fresh) {
            fs::remove_all(folder.Path());
            fs::create_directories(folder.Path());
            previous = 0;
        }

        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            RunWriter(file, pipeEnds[1], earlyAck);
        }
        ::close(pipeEnds[1]);
        int acknowledged = previous;
        int frame = 0;
        for (int n = 0; n < acksBeforeKill && ::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame; ++n)
            acknowledged = frame;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
        // Acknowledgements already in the pipe count too: the writer sent them before it died.
        while (::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame)
            acknowledged = frame;
        ::close(pipeEnds[0]);

        Log::ClearCaptured();
        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store->Persistent());
        for (const LogEntry& entry : Log::Captured())
            ADD_FAILURE() << "reopening logged: " << entry.text;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
        const int stored = store->GetInt("Frame", 0);
        EXPECT_GE(stored, acknowledged) << "an acknowledged frame was lost";
        EXPECT_LE(stored, acknowledged + 1) << "at most the frame whose acknowledgement the kill cut off";
        EXPECT_GE(stored, previous);
        if (stored > 0) {
            EXPECT_EQ(store->GetString("FrameText"), std::to_string(stored)) << "torn frame";
            EXPECT_EQ(store->GetFloat("FrameFloat"), static_cast<float>(stored)) << "torn frame";
            EXPECT_TRUE(store->GetString("FramePayload") == Payload(stored)) << "torn frame";
        }
        previous = stored;
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
