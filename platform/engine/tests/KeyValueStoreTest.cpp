// The key-value store: typed round trips, durability across reopen, recovery from bad files with the
// damaged file kept byte for byte and every readable value carried over.
#include "engine/data/KeyValueStore.h"

#include "engine/core/Log.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// A plain SQLite connection beside the store's, to build and damage files the way disks and other
// programs do.
class RawDb {
public:
    explicit RawDb(const fs::path& file) { sqlite3_open(file.string().c_str(), &_db); }
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }
    [[nodiscard]] std::int64_t Integer(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr);
        const std::int64_t value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }
    // Closing then leaves the log and the shared-memory index on disk, as a killed process does.
    void KeepLogOnClose() { sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    sqlite3* _db = nullptr;
};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

void RemoveStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(WithSuffix(file, suffix));
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
    [[nodiscard]] fs::path StoreFile() const { return _folder / "prefs.sqlite"; }
    [[nodiscard]] fs::path Aside(int n = 1) const {
        return WithSuffix(StoreFile(), ".corrupt-" + std::to_string(n));
    }
    [[nodiscard]] std::unique_ptr<KeyValueStore> Reopen() const { return KeyValueStore::Open(StoreFile()); }
    [[nodiscard]] static std::string Quoted(const fs::path& path) {
        return std::string("'").append(path.string()).append("'");
    }
    // One error line, naming the store and where its damaged file went.
    void ExpectOneErrorNaming(const fs::path& aside) const {
        std::string lines;
        for (const LogEntry& entry : Log::Captured())
            lines += entry.text + "\n";
        ASSERT_EQ(Log::Captured().size(), 1u) << lines;
        EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
        EXPECT_TRUE(Log::Contains(Quoted(StoreFile()), LogLevel::Error)) << lines;
        EXPECT_TRUE(Log::Contains(Quoted(aside), LogLevel::Error)) << lines;
    }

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

// A file that is not a usable store is moved aside as it was, the error names both paths, and a fresh
// store works.
TEST_F(KeyValueStoreTest, BadFileIsMovedAsideAndAFreshStoreStarts) {
    struct Row {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Row rows[] = {
        {"text file",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, '#');
         }},
        {"zeroed header", [](const fs::path& file) { Overwrite(file, 0, std::string(100, '\0')); }},
        {"damaged page", [](const fs::path& file) { Overwrite(file, 4096 + 8, std::string(3000, '\xAB')); }},
        {"format of a later version", [](const fs::path& file) { Overwrite(file, 18, "\x03\x03"); }},
    };
    int n = 0;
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
        ++n;
        ASSERT_TRUE(fs::exists(Aside(n)));
        EXPECT_EQ(EngineTest::ScratchFolder::Read(Aside(n)), damaged);
        ExpectOneErrorNaming(Aside(n));

        store->SetInt("Coins", 9);
        store.reset();
        EXPECT_EQ(Reopen()->GetInt("Coins"), 9);
        fs::remove(StoreFile());
    }
}

// SQLite rewrites a file as soon as it opens it: the switch to WAL changes a rollback-journal file's
// header, and closing checkpoints a live log into the main file and deletes the log. The damaged file
// must reach its aside name untouched, log and index included.
TEST_F(KeyValueStoreTest, DamagedFileIsKeptByteForByteWithItsLog) {
    struct Row {
        const char* name;
        bool wal;
    };
    const Row rows[] = {{"rollback journal", false}, {"live log", true}};
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log::ClearCaptured();
        {
            RawDb db(StoreFile());
            if (row.wal)
                db.Exec("PRAGMA journal_mode=WAL");
            db.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
            db.Exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) "
                    "INSERT INTO prefs SELECT 'Key' || i, 2, printf('%040d', i) FROM n");
            if (row.wal) {
                db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
                db.Exec("UPDATE prefs SET value = 'changed' WHERE key = 'Key0'");
                db.KeepLogOnClose();
            }
        }
        // The last page holds no change of the log, so the log cannot mend it.
        Overwrite(StoreFile(), static_cast<std::streamoff>(fs::file_size(StoreFile()) - 4096 + 8),
                  std::string(2000, '\xAB'));
        std::map<std::string, std::string> before;
        for (const char* suffix : {"", "-wal", "-shm"})
            if (fs::exists(WithSuffix(StoreFile(), suffix)))
                before[suffix] = EngineTest::ScratchFolder::Read(WithSuffix(StoreFile(), suffix));
        ASSERT_EQ(before.size(), row.wal ? 3u : 1u);

        auto store = Reopen();
        ++n;
        ExpectOneErrorNaming(Aside(n));
        for (const auto& [suffix, bytes] : before) {
            SCOPED_TRACE(suffix);
            ASSERT_TRUE(fs::exists(WithSuffix(Aside(n), suffix)));
            EXPECT_EQ(EngineTest::ScratchFolder::Read(WithSuffix(Aside(n), suffix)), bytes);
        }
        if (row.wal) {
            EXPECT_EQ(store->GetString("Key0"), "changed") << "the log's change is carried over";
        }
        store.reset();
        RemoveStore(StoreFile());
    }
}

// Damage a quick check passes: an index entry whose key no longer matches its row. Every write to that
// key then adds a second row, and the next open read the first: progress lost without a word. The
// newest row is the truth, and writes after the repair are read back.
TEST_F(KeyValueStoreTest, BrokenKeyIndexIsRepairedWithTheNewestValues) {
    {
        auto store = Reopen();
        store->SetInt("A1", 1);
        store->SetInt("B1", 2);
        store->SetInt("C1", 3);
        ASSERT_TRUE(store->Save());
    }
    std::int64_t indexPage = 0;
    {
        RawDb db(StoreFile());
        indexPage = db.Integer("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
        db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    ASSERT_GT(indexPage, 1);
    const std::string file = EngineTest::ScratchFolder::Read(StoreFile());
    const auto at = file.find("B1", static_cast<std::size_t>(indexPage - 1) * 4096);
    ASSERT_NE(at, std::string::npos);
    Overwrite(StoreFile(), static_cast<std::streamoff>(at), "B2"); // still in order between A1 and C1
    {
        RawDb db(StoreFile());
        EXPECT_EQ(db.Integer("SELECT count(*) FROM pragma_quick_check WHERE quick_check = 'ok'"), 1);
        db.Exec("INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('B1', 0, 7)");
        EXPECT_EQ(db.Integer("SELECT count(*) FROM prefs NOT INDEXED WHERE key = 'B1'"), 2) << "the fault as found";
    }

    auto store = Reopen();
    ExpectOneErrorNaming(Aside());
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"A1", "B1", "C1"}));
    EXPECT_EQ(store->GetInt("A1"), 1);
    EXPECT_EQ(store->GetInt("B1"), 7);
    EXPECT_EQ(store->GetInt("C1"), 3);
    store->SetInt("B1", 8);
    store.reset();
    EXPECT_EQ(Reopen()->GetInt("B1"), 8);
}

// Damage that appears while the game runs: every commit fails as malformed. The keys in memory are the
// truth; they go into a fresh file, along with the other modules' tables, and the damaged one is kept.
TEST_F(KeyValueStoreTest, CommitThatFindsTheFileMalformedMovesItAsideAndKeepsEveryValue) {
    auto store = Reopen();
    ASSERT_TRUE(store->Execute("CREATE TABLE pending (id INTEGER PRIMARY KEY, title TEXT)"));
    ASSERT_TRUE(store->Execute("INSERT INTO pending (id, title) VALUES (?1, ?2)",
                               {std::int64_t{3}, std::string("Hearts")}));
    store->SetInt("Coins", 40);
    store->SetString("Name", "Ada");
    ASSERT_TRUE(store->Commit());
    {
        // The key index's root now points at the table's own page.
        RawDb db(StoreFile());
        const std::int64_t version = db.Integer("PRAGMA schema_version");
        db.Exec("PRAGMA writable_schema=ON");
        db.Exec(
            "UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM sqlite_schema WHERE name = 'prefs') "
            "WHERE name = 'sqlite_autoindex_prefs_1'");
        db.Exec("PRAGMA schema_version=" + std::to_string(version + 1));
    }
    Log::ClearCaptured();
    store->SetInt("Coins", 41);
    store->SetFloat("Volume", 0.5f);
    EXPECT_TRUE(store->Commit());
    ExpectOneErrorNaming(Aside());
    EXPECT_TRUE(Log::Contains("malformed", LogLevel::Error));
    EXPECT_FALSE(store->HasPendingChanges());

    store->SetInt("Coins", 42); // the store goes on in the fresh file
    EXPECT_TRUE(store->Commit());
    store.reset();
    Log::ClearCaptured();
    store = Reopen();
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(store->GetInt("Coins"), 42);
    EXPECT_EQ(store->GetString("Name"), "Ada");
    EXPECT_EQ(store->GetFloat("Volume"), 0.5f);
    const auto rows = store->Query("SELECT title FROM pending WHERE id = 3");
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ(std::get<std::string>((*rows)[0][0]), "Hearts");
}

// A key stored as a blob read at load but was written back as text, a different key to SQLite, so the
// old blob row hid every later write. Either way a write must be read back.
TEST_F(KeyValueStoreTest, KeyStoredAsABlobIsReadAndItsWritesAreReadBack) {
    {
        auto store = Reopen();
        store->SetInt("Level", 4);
    }
    {
        RawDb db(StoreFile());
        db.Exec("INSERT INTO prefs (key, type, value) VALUES (CAST('Coins' AS BLOB), 0, 10)");
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("Coins"), 10);
    EXPECT_EQ(store->GetInt("Level"), 4);
    store->SetInt("Coins", 11);
    store.reset();
    store = Reopen();
    EXPECT_EQ(store->GetInt("Coins"), 11);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Coins", "Level"}));
}

// What an interrupted start or repair leaves behind is finished or tidied, never replayed into a store.
TEST_F(KeyValueStoreTest, LeftoversOfAnInterruptedRepairAreFinishedOrSetAside) {
    // Killed after the damaged file moved aside and before the rebuild took its name.
    {
        auto store = KeyValueStore::Open(WithSuffix(StoreFile(), ".rebuild"));
        store->SetInt("Coins", 70);
    }
    {
        auto store = Reopen();
        EXPECT_EQ(store->GetInt("Coins"), 70);
        EXPECT_FALSE(fs::exists(WithSuffix(StoreFile(), ".rebuild")));
    }
    // A log whose database is gone must not be replayed into the fresh store that takes the name.
    {
        RawDb db(_folder / "other.sqlite");
        db.Exec("PRAGMA journal_mode=WAL");
        db.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
        db.Exec("INSERT INTO prefs VALUES ('Coins', 0, 5)");
        db.KeepLogOnClose();
    }
    RemoveStore(StoreFile());
    fs::rename(_folder / "other.sqlite-wal", WithSuffix(StoreFile(), "-wal"));
    Log::ClearCaptured();
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_TRUE(fs::exists(WithSuffix(Aside(), "-wal")));
    EXPECT_TRUE(Log::Contains(Quoted(WithSuffix(Aside(), "")), LogLevel::Error));
    store->SetInt("Coins", 6);
    store.reset();
    EXPECT_EQ(Reopen()->GetInt("Coins"), 6);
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

} // namespace
