// The game's saved keys: 32-bit integers, floats and strings in one SQLite file (WAL mode).
//
// The in-memory map is the truth: a Set is visible to the next Get at once, and the changed keys are
// written in one transaction when Commit runs. The runtime commits at the end of every frame that
// changed something, so a process killed at any moment leaves the file holding every frame committed
// before it. Save also checkpoints the log into the main file, which makes the data survive a power
// loss too (pause and quit call it).
//
// Open judges a copy of the file (and of its log or journal) before SQLite touches the file itself:
// a full integrity check, the game's table as the store makes it, every key stored once and as text.
// A file that fails is renamed aside with its companions, byte for byte ("<file>.corrupt-<n>",
// "<file>.corrupt-<n>-wal" ...), and a fresh file takes its place holding every row that could still
// be read (the newest row of a key wins), with one error line naming both paths. A commit that finds
// the file damaged while the game runs does the same with the keys in memory. When no file can be
// used at all the store keeps working in memory. Open never throws and never returns null.
//
// Other modules keep their own tables in the same file through Execute/Query (parameterised statements)
// or the raw handle; DeleteAll clears only the game's keys, and a rebuild carries their readable rows
// over. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class StoreSalvage;

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class KeyValueStore {
public:
    static constexpr std::string_view DefaultFileName = "prefs.sqlite";

    // Stored in the type column; the numbers are part of the file format.
    enum class ValueType { Int = 0, Float = 1, String = 2 };

    // One row of the game's table as the file holds it.
    struct StoredRow {
        std::string key;
        std::int64_t type = 0;
        SqlValue value;
    };

    [[nodiscard]] static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // Same behaviour without a file; for tests and for running with no writable data folder.
    [[nodiscard]] static std::unique_ptr<KeyValueStore> OpenInMemory();

    ~KeyValueStore(); // commits what is pending
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key missing, or stored under another type, reads as the caller's default.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::optional<ValueType> TypeOf(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Keys() const; // sorted
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // End-of-frame commit; returns at once when nothing changed. False when the write failed (logged;
    // the changes stay pending and the next commit retries them).
    bool Commit();
    // Commit, then checkpoint the log into the database file with a sync.
    bool Save();
    [[nodiscard]] bool HasPendingChanges() const { return _clearAll || !_dirty.empty(); }

    // The file in use; empty when the store lives in memory.
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    [[nodiscard]] bool Persistent() const { return !_file.empty(); }

    // For modules keeping their own tables here. Parameters bind to ?1, ?2 ... in order; never build SQL
    // text from outside input. Execute runs every statement of a parameterless script, or one statement
    // with parameters. Both log the SQLite message on failure.
    bool Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {});
    [[nodiscard]] std::optional<std::vector<SqlRow>> Query(std::string_view sql,
                                                           const std::vector<SqlValue>& parameters = {});
    [[nodiscard]] sqlite3* Handle() const { return _db.get(); }

    // Statement values for the store's own helpers: text binds as text, a column reads as its storage
    // class (text in UTF-8, blobs as their bytes).
    static void BindValue(sqlite3_stmt* statement, int index, const SqlValue& value);
    [[nodiscard]] static SqlValue ColumnValue(sqlite3_stmt* statement, int column);
    [[nodiscard]] static std::string ColumnBytes(sqlite3_stmt* statement, int column);

private:
    using Value = std::variant<int, float, std::string>;
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

    KeyValueStore() = default;

    struct ConnectFailure {
        std::string reason;
        bool fileAtFault = false; // the content is bad, as opposed to permissions, locks or space
    };
    struct SqlFailure {
        int code = 0;
        std::string message;
    };

    // Opens the connection, sets it up for the store (WAL, the table, the statements) and reads the
    // game's rows into `rows`. With `judge`, the content is checked first, and rows that a sound store
    // never holds (a key twice, a key that is not text) fail it; the rows are read even then, as far as
    // they can be. On failure the connection stays open for the caller to read from, then Disconnect.
    std::optional<ConnectFailure> Connect(const std::string& location, bool judge,
                                          std::vector<StoredRow>& rows);
    std::optional<ConnectFailure> Judge(const std::string& location, std::vector<StoredRow>& rows);
    void Disconnect();
    [[nodiscard]] Statement Prepare(std::string_view sql, std::string& error) const;
    // The rows as values of the map, with a warning for each one of no known type.
    void Adopt(const std::vector<StoredRow>& rows);
    void Set(std::string_view key, Value value);
    // The SQLite failure when the transaction failed (it was rolled back).
    std::optional<SqlFailure> WritePending();
    // Replaces a file that a commit found damaged with a fresh one holding the map; true when done.
    bool RebuildWhileRunning(const std::string& message);

    // The store on `file` once its copy was judged sound, or memory when even that fails.
    static std::unique_ptr<KeyValueStore> Attach(const std::filesystem::path& file);
    // Moves a damaged file aside and starts a fresh one with what could be read from it.
    static std::unique_ptr<KeyValueStore> Recover(const std::filesystem::path& file, StoreSalvage salvage,
                                                  const std::string& reason);
    static std::unique_ptr<KeyValueStore> InMemoryWith(const std::vector<StoredRow>& rows);

    std::unique_ptr<sqlite3, DbClose> _db;
    Statement _upsert, _delete, _deleteAll, _begin, _commit, _rollback;
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _dirty;
    bool _clearAll = false;
    bool _failing = false;      // a commit failed and was logged; quiet until one succeeds
    bool _rebuildTried = false; // one rebuild per run: a store that cannot be rebuilt keeps retrying commits
};

} // namespace Engine
