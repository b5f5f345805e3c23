// The key-value store: typed round trips, durability across reopen and kill, recovery from bad files.
#include "engine/data/KeyValueStore.h"

#include "engine/core/Log.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
    [[nodiscard]] std::filesystem::path StoreFile() const { return _folder / "prefs.sqlite"; }
    [[nodiscard]] std::unique_ptr<KeyValueStore> Reopen() const { return KeyValueStore::Open(StoreFile()); }

    EngineTest::ScratchFolder _folder;
};

TEST_F(KeyValueStoreTest, ValuesOfEachTypeAreVisibleAtOnceAndSurviveReopen) {
    const std::string withNul("a\0b", 3);
    const std::string text = "Ünïcødé ✈ \"quoted\" \\ \n";
    const std::string large(200000, 'x');
    {
        auto store = Reopen();
        ASSERT_TRUE(store->Persistent());
        store->SetInt("Min", std::numeric_limits<int>::min());
        store->SetInt("Max", std::numeric_limits<int>::max());
        store->SetInt("Zero", 0);
        store->SetFloat("Tenth", 0.1f);
        store->SetFloat("Denormal", std::numeric_limits<float>::denorm_min());
        store->SetFloat("NegativeZero", -0.0f);
        store->SetFloat("Largest", std::numeric_limits<float>::max());
        store->SetString("Empty", "");
        store->SetString("WithNul", withNul);
        store->SetString("Text", text);
        store->SetString("Large", large);
        EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<int>::max()); // before any commit
        EXPECT_EQ(store->GetString("Text"), text);
        EXPECT_TRUE(store->Commit());
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("Min", 7), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("Max", 7), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("Zero", 7), 0);
    EXPECT_EQ(store->GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("Denormal"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::signbit(store->GetFloat("NegativeZero", 1.0f)));
    EXPECT_EQ(store->GetFloat("Largest"), std::numeric_limits<float>::max());
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "default"), "");
    EXPECT_EQ(store->GetString("WithNul"), withNul);
    EXPECT_EQ(store->GetString("Text"), text);
    EXPECT_EQ(store->GetString("Large"), large);
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
}

TEST_F(KeyValueStoreTest, ReadUnderAnotherTypeGivesTheCallersDefault) {
    auto store = Reopen();
    store->SetInt("Int", 5);
    store->SetFloat("Float", 2.5f);
    store->SetString("String", "7");
    struct Row {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Each row reads one key under all three types with the defaults -3, -3.5 and "fallback".
    const Row rows[] = {{"Missing", -3, -3.5f, "fallback"},
                        {"Int", 5, -3.5f, "fallback"},
                        {"Float", -3, 2.5f, "fallback"},
                        {"String", -3, -3.5f, "7"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(store->GetInt(row.key, -3), row.asInt);
        EXPECT_EQ(store->GetFloat(row.key, -3.5f), row.asFloat);
        EXPECT_EQ(store->GetString(row.key, "fallback"), row.asString);
    }
    // Setting under another type replaces the value and its type.
    store->SetString("Int", "now text");
    EXPECT_EQ(store->GetInt("Int", -1), -1);
    EXPECT_EQ(store->TypeOf("Int"), KeyValueStore::ValueType::String);
    ASSERT_TRUE(store->Commit());
    store.reset();
    EXPECT_EQ(Reopen()->GetString("Int"), "now text");
}

TEST_F(KeyValueStoreTest, DeletesAreDurable) {
    {
        auto store = Reopen();
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->SetInt("C", 3);
        ASSERT_TRUE(store->Commit());
        store->DeleteKey("A");
        EXPECT_FALSE(store->HasKey("A"));
        ASSERT_TRUE(store->Commit());
    }
    {
        auto store = Reopen();
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"B", "C"}));
        // A key set again after DeleteAll in the same frame is the only one left.
        store->DeleteAll();
        store->SetInt("D", 4);
        EXPECT_FALSE(store->HasKey("B"));
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(Reopen()->Keys(), (std::vector<std::string>{"D"}));
}

TEST_F(KeyValueStoreTest, CommitsOnlyWhatChanged) {
    auto store = Reopen();
    EXPECT_FALSE(store->HasPendingChanges());
    store->SetInt("Coins", 10);
    EXPECT_TRUE(store->HasPendingChanges());
    ASSERT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingChanges());
    store->SetInt("Coins", 10); // the same value again is no change
    store->DeleteKey("Absent");
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(KeyValueStoreTest, ClosingCommitsWhatIsPending) {
    Reopen()->SetString("FirstLaunch", "true");
    EXPECT_EQ(Reopen()->GetString("FirstLaunch"), "true");
}

TEST_F(KeyValueStoreTest, OtherModulesKeepTablesThatDeleteAllLeavesAlone) {
    auto store = Reopen();
    ASSERT_TRUE(
        store->Execute("CREATE TABLE IF NOT EXISTS pending (id INTEGER PRIMARY KEY, title TEXT, at REAL)"));
    ASSERT_TRUE(store->Execute("INSERT INTO pending (id, title, at) VALUES (?1, ?2, ?3)",
                               {std::int64_t{4}, std::string("Robert'); DROP TABLE prefs;--"), 12.5}));
    store->SetInt("Coins", 3);
    store->DeleteAll();
    ASSERT_TRUE(store->Commit());
    store.reset();

    store = Reopen();
    auto rows = store->Query("SELECT id, title, at FROM pending WHERE id = ?1", {std::int64_t{4}});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(std::get<std::string>((*rows)[0][1]), "Robert'); DROP TABLE prefs;--");
    EXPECT_EQ(std::get<double>((*rows)[0][2]), 12.5);
    EXPECT_FALSE(store->HasKey("Coins"));

    // Misuse is refused with a logged error instead of running.
    EXPECT_FALSE(store->Query("SELECT 1; SELECT 2", {std::int64_t{1}}));
    EXPECT_FALSE(store->Query("SELECT ?1", {}));
    EXPECT_TRUE(Log::Contains("Key-value store: statement", LogLevel::Error));
}

// A file that is not a usable store is moved aside, the error names both paths, and a fresh store works.
TEST_F(KeyValueStoreTest, BadFileIsMovedAsideAndAFreshStoreStarts) {
    struct Row {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    };
    const Row rows[] = {
        {"text file",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, '#');
         }},
        {"zeroed header",
         [](const std::filesystem::path& file) {
             std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
             f.write(std::string(100, '\0').data(), 100);
         }},
        {"damaged page",
         [](const std::filesystem::path& file) {
             std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(4096 + 8);
             f.write(std::string(3000, '\xAB').data(), 3000);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log::ClearCaptured();
        {
            auto store = Reopen();
            for (int i = 0; i < 400; ++i)
                store->SetString("Key" + std::to_string(i), std::string(40, 'v'));
        } // closing checkpoints everything into the main file
        row.damage(StoreFile());
        const std::string damaged = EngineTest::ScratchFolder::Read(StoreFile());

        auto store = Reopen();
        ASSERT_TRUE(store->Persistent());
        EXPECT_TRUE(store->Keys().empty());
        int n = 1;
        while (std::filesystem::exists(StoreFile().string() + ".corrupt-" + std::to_string(n + 1)))
            ++n;
        const std::string aside = StoreFile().string() + ".corrupt-" + std::to_string(n);
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(EngineTest::ScratchFolder::Read(aside), damaged);
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_TRUE(
            Log::Contains(std::string("'").append(StoreFile().string()).append("'"), LogLevel::Error));
        EXPECT_TRUE(Log::Contains(std::string("'").append(aside).append("'"), LogLevel::Error));

        store->SetInt("Coins", 9);
        store.reset();
        EXPECT_EQ(Reopen()->GetInt("Coins"), 9);
        std::filesystem::remove(StoreFile());
    }
}

TEST_F(KeyValueStoreTest, UnopenableLocationFallsBackToMemory) {
    // A directory where the file should be cannot be opened, and must not be moved aside either.
    std::filesystem::create_directories(StoreFile());
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Persistent());
    EXPECT_TRUE(Log::Contains("keys are kept in memory only", LogLevel::Error));
    EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
    store->SetInt("Coins", 4);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetInt("Coins"), 4);
}

// The child plays frames as fast as it can: each sets the counter, commits, then reports the value
// through a pipe. Killed without warning, its store must still open and hold at least the last value it
// reported, with the two keys of that frame agreeing.
TEST_F(KeyValueStoreTest, KillDuringWritesLeavesEveryCompletedFrame) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        auto store = KeyValueStore::Open(StoreFile());
        for (int frame = 1;; ++frame) {
            store->SetInt("Counter", frame);
            store->SetString("CounterText", std::to_string(frame));
            if (!store->Commit())
                ::_exit(3);
            if (::write(pipeEnds[1], &frame, sizeof frame) != sizeof frame)
                ::_exit(4);
        }
    }
    ::close(pipeEnds[1]);
    int reported = 0;
    int frame = 0;
    // Let it run a few hundred frames so the kill lands in the middle of steady writing.
    while (reported < 300 && ::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame)
        reported = frame;
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with status " << status;
    while (::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame)
        reported = frame;
    ::close(pipeEnds[0]);

    auto store = Reopen();
    ASSERT_TRUE(store->Persistent());
    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
    const int stored = store->GetInt("Counter", -1);
    EXPECT_GE(stored, reported);
    EXPECT_LE(stored, reported + 1); // at most the frame whose report the kill cut off
    EXPECT_EQ(store->GetString("CounterText"), std::to_string(stored));
}

} // namespace
