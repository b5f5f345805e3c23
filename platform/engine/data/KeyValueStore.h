// The game's saved keys: 32-bit integers, floats and strings in one SQLite file (WAL mode).
//
// The in-memory map is the truth: a Set is visible to the next Get at once, and the changed keys are
// written in one transaction when Commit runs. The runtime commits at the end of every frame that
// changed something, so a process killed at any moment leaves the file holding every frame committed
// before it. Save also checkpoints the log into the main file, which makes the data survive a power
// loss too (pause and quit call it).
//
// A file that is not a database, or fails its quick check, is renamed aside ("<file>.corrupt-<n>")
// with a logged error and a fresh store takes its place; if even that is impossible the store keeps
// working in memory. Open never throws and never returns null.
//
// Other modules keep their own tables in the same file through Execute/Query (parameterised statements)
// or the raw handle; DeleteAll clears only the game's keys. Main thread only.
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

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class KeyValueStore {
public:
    static constexpr std::string_view DefaultFileName = "prefs.sqlite";

    // Stored in the type column; the numbers are part of the file format.
    enum class ValueType { Int = 0, Float = 1, String = 2 };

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

    // Opens and checks the connection, creates the table, loads the rows.
    std::optional<ConnectFailure> Connect(const std::string& location);
    void Disconnect();
    [[nodiscard]] Statement Prepare(std::string_view sql, std::string& error) const;
    void Set(std::string_view key, Value value);
    // The SQLite message when the transaction failed (it was rolled back).
    std::optional<std::string> WritePending();

    std::unique_ptr<sqlite3, DbClose> _db;
    Statement _upsert, _delete, _deleteAll, _begin, _commit, _rollback;
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _dirty;
    bool _clearAll = false;
    bool _failing = false; // a commit failed and was logged; quiet until one succeeds
};

} // namespace Engine
