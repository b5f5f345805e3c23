// SQLite side of the key-value store: judging a file before opening it, recovery from damaged files,
// loading, and the batched end-of-frame write.
#include "engine/data/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/data/StoreFiles.h"
#include "engine/data/StoreSalvage.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A row holds the key, the number of its value type and the value itself. The key is parameter 1
// both here and in DeleteOne, which lets WritePending bind it the same way before it matters which
// of the two statements was picked.
constexpr const char* Upsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* DeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteEvery = "DELETE FROM prefs";
// Enough of the integrity report to say what is wrong; the check stops there.
constexpr int IntegrityReportRows = 8;

// Failures that say nothing about the file's content: the file is left where it is.
bool IsEnvironmentFailure(int code) {
    // Extended result codes keep the primary code in their low byte, so masking makes one case
    // cover a whole family. SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, which is SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

// Narrower than the negation of IsEnvironmentFailure: a plain SQLITE_ERROR belongs to neither
// group. Commit uses this test before it replaces a file in mid-run, while Connect and Judge blame
// the file for whatever is not an environment failure.
bool IsDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

std::string Quoted(const fs::path& path) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string + "'".
    return std::string("'").append(path.string()).append("'");
}

// The header's read and write format versions: 1 for a rollback journal, 2 for WAL. Anything else is
// a file of a later format, or not the store's own; SQLite would open it read-only or not at all.
std::optional<std::string> HeaderProblem(const std::string& location) {
    // Read through a plain stream and not through SQLite, because the two bytes have to be seen
    // before Connect asks for WAL mode, which can rewrite them.
    std::ifstream in(location, std::ios::binary);
    // Twenty bytes are just enough: the two versions sit at offsets 18 and 19.
    char header[20] = {};
    if (!in.read(header, sizeof header))
        return std::nullopt; // empty or short: SQLite judges that itself
    // The cast to unsigned char keeps a byte of 0x80 or more from turning negative where char is
    // signed, so 0xFF is reported as 255 and not as -1.
    for (int at : {18, 19}) {
        const int version = static_cast<unsigned char>(header[at]);
        if (version != 1 && version != 2)
            return std::string("the header gives format version ") + std::to_string(version);
    }
    return std::nullopt;
}

// Steps a cached statement once and makes it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    // The step's own code is what callers get. The reset ends the statement's hold on the
    // database, but it leaves bound parameters in place, which is why WritePending clears them
    // separately.
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

// Makes a report fit a single log line. Line breaks become spaces, and a text of 250 characters
// comes back as its first 200 plus three dots; one of exactly 200 is unchanged.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    if (text.size() > 200)
        text = text.substr(0, 200) + "...";
    return text;
}

} // namespace

// The v2 form accepts a connection that still has unfinalised statements and puts off the real
// close until the last one is gone, so a stray statement cannot make the close fail. It also
// accepts null.
void KeyValueStore::DbClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void KeyValueStore::StatementFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Parameter indexes start at 1. Text is bound as SQLITE_TRANSIENT, so SQLite takes its own copy
// and the value need not outlive this call; WritePending can avoid that copy because it controls
// how long its strings live.
void KeyValueStore::BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                sqlite3_bind_null(statement, index);
            else if constexpr (std::is_same_v<V, std::int64_t>)
                sqlite3_bind_int64(statement, index, v);
            else if constexpr (std::is_same_v<V, double>)
                sqlite3_bind_double(statement, index, v);
            else
                sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        },
        value);
}

// Text and blobs both end in the default case and come back as a string of bytes, so a caller
// cannot tell the two apart from the result.
SqlValue KeyValueStore::ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return nullptr;
    default:
        return ColumnBytes(statement, column);
    }
}

std::string KeyValueStore::ColumnBytes(sqlite3_stmt* statement, int column) {
    // Text through the UTF-8 accessor, so text of a file in another encoding still reads as UTF-8.
    const bool text = sqlite3_column_type(statement, column) == SQLITE_TEXT;
    // The accessor has to run before the size is asked for, since it may convert the text and the
    // size must describe the converted form. Two ASCII letters held as UTF-16 take 4 bytes but are
    // reported as 2 once read as UTF-8.
    const void* bytes = text ? static_cast<const void*>(sqlite3_column_text(statement, column))
                             : sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    // SQLite hands back a null pointer for NULL and for an empty blob, and both become an empty
    // string. Building from pointer and size keeps zero bytes inside the value.
    return bytes && size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                             : std::string();
}

// Decides between three outcomes: attach to the file, rebuild it from what can be read, or run in
// memory and leave it alone. The judging is done on a copy, because Connect itself writes: it can
// replay a log, switch the journal mode and create the table. The real file is therefore attached
// only after its copy has passed, or when there was no file at all.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    // Has to come before the existence check. Recover moves the damaged file away before it
    // renames the rebuilt one into place, so a run stopped between those steps leaves no file
    // under this name, and the store would look new.
    if (StoreFiles::TidyScratch(file))
        Log::Warning("Key-value store " + Quoted(file) +
                     ": finished replacing a damaged store that was interrupted last run");
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        if (StoreFiles::HasLogs(file)) {
            // A log or journal with no database is all that is left of one; it must not be replayed into
            // the fresh store, and it is kept for whoever wants to look.
            std::string error;
            if (auto aside = StoreFiles::MoveAside(file, error))
                Log::Error("Key-value store " + Quoted(file) +
                           " is missing but its log is there; moved the log to " + Quoted(*aside) +
                           " and started a fresh store");
            else
                StoreFiles::Remove(file);
        }
        return Attach(file);
    }

    const fs::path copy = StoreFiles::CheckCopy(file);
    std::string copyError;
    if (!StoreFiles::CopyWithLogs(file, copy, copyError)) {
        StoreFiles::Remove(copy);
        Log::Error("Key-value store " + Quoted(file) + " could not be checked (" + copyError +
                   "); it is left as it is and keys are kept in memory only");
        return OpenInMemory();
    }
    std::unique_ptr<KeyValueStore> probe(new KeyValueStore());
    std::vector<StoredRow> rows;
    // With judge set, the rows come back even when the verdict is bad, as far as they could be
    // read. They are what Recover starts from.
    const auto failure = probe->Connect(copy.string(), true, rows);
    if (!failure) {
        // The probe is closed before its file is removed, here and on the other paths below,
        // because an open connection still holds the copy and its log.
        probe.reset();
        StoreFiles::Remove(copy);
        return Attach(file);
    }
    // A full disk or a held lock proves nothing about the content, so nothing is moved or rebuilt.
    // The session runs from an empty in-memory store, without the keys in the file.
    if (!failure->fileAtFault) {
        probe.reset();
        StoreFiles::Remove(copy);
        Log::Error("Key-value store " + Quoted(file) + " could not be checked (" + failure->reason +
                   "); it is left as it is and keys are kept in memory only");
        return OpenInMemory();
    }
    StoreSalvage salvage;
    salvage.prefs = std::move(rows);
    // Needs the probe's connection, which is still open after a failed Connect, so it has to run
    // before the reset below.
    salvage.ReadOtherTables(probe->_db.get());
    probe.reset();
    StoreFiles::Remove(copy);
    return Recover(file, std::move(salvage), failure->reason);
}

// Opens the real file for use and loads it. A failure here, whatever its cause, falls back to
// memory and never starts a recovery.
std::unique_ptr<KeyValueStore> KeyValueStore::Attach(const fs::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::vector<StoredRow> rows;
    if (auto failure = store->Connect(file.string(), false, rows)) {
        Log::Error("Key-value store " + Quoted(file) + " could not be opened (" + failure->reason +
                   "); keys are kept in memory only");
        return OpenInMemory();
    }
    // Set only once the connection has succeeded, so a store that fell back to memory does not
    // carry the path of a file it is not writing.
    store->_file = file;
    store->Adopt(rows);
    return store;
}

// Order is what protects the data: write the rebuilt store beside the damaged one, move the
// damaged one aside, rename the new one into its place, then connect. At each step that fails, the
// rows already read still serve the session through InMemoryWith.
std::unique_ptr<KeyValueStore> KeyValueStore::Recover(const fs::path& file, StoreSalvage salvage,
                                                      const std::string& reason) {
    const std::string damaged = "Key-value store " + Quoted(file) + " is damaged (" + reason + ")";
    // Written whole before the damaged file moves, so a failure here leaves everything as it was.
    const fs::path rebuild = StoreFiles::Rebuild(file);
    std::string error;
    if (!salvage.WriteFile(rebuild, error)) {
        StoreFiles::Remove(rebuild);
        Log::Error(damaged + "; a fresh store could not be written (" + error +
                   "); the file is left as it is and keys are kept in memory only");
        return InMemoryWith(salvage.prefs);
    }
    // From here until the rename below, no store exists under the real name. The rebuilt file is
    // complete by now, which keeps that gap down to a single rename.
    const auto aside = StoreFiles::MoveAside(file, error);
    if (!aside) {
        StoreFiles::Remove(rebuild);
        Log::Error(damaged + "; it could not be moved aside (" + error + "); keys are kept in memory only");
        return InMemoryWith(salvage.prefs);
    }
    std::error_code ec;
    fs::rename(rebuild, file, ec);
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::vector<StoredRow> rows;
    // A failed rename is turned into the same kind of failure as a failed Connect, so both share
    // one way out. Connecting regardless would create an empty store under the real name.
    std::optional<ConnectFailure> failure;
    if (ec)
        failure = ConnectFailure{ec.message(), false};
    else
        failure = store->Connect(file.string(), false, rows);
    if (failure) {
        Log::Error(damaged + "; moved it to " + Quoted(*aside) +
                   ", but the fresh store could not be opened (" + failure->reason +
                   "); keys are kept in memory only");
        return InMemoryWith(salvage.prefs);
    }
    store->_file = file;
    store->Adopt(rows);
    Log::Error(damaged + "; moved it to " + Quoted(*aside) + " and started a fresh store with the " +
               std::to_string(salvage.prefs.size()) + " keys that could still be read");
    return store;
}

// The rows go into the map only. They are not marked as changed, so a later commit does not copy
// them into the in-memory database, where a Query on prefs would not find them.
std::unique_ptr<KeyValueStore> KeyValueStore::InMemoryWith(const std::vector<StoredRow>& rows) {
    std::unique_ptr<KeyValueStore> store = OpenInMemory();
    store->Adopt(rows);
    return store;
}

// Does not return null: InMemoryWith uses the result without a check. When even this connection
// fails, _db stays empty, WritePending reports success without writing, and Execute and Query
// refuse.
std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::vector<StoredRow> rows;
    if (auto failure = store->Connect(":memory:", false, rows)) {
        // Without SQLite at all the map alone still serves Get and Set.
        Log::Error("Key-value store in memory could not be opened (" + failure->reason + ")");
        store->Disconnect();
    }
    return store;
}

// Changes made since the last commit are written here, while the cached statements still exist.
// The result is dropped, as there is no later commit to retry in.
KeyValueStore::~KeyValueStore() {
    Commit();
    Disconnect();
}

// Opens and prepares a connection at location, a path or ":memory:". Returns nothing on success,
// otherwise the reason and whether the file is to blame. After a failure the connection may still
// be open: Open relies on that to read the other tables, and OpenInMemory calls Disconnect to drop
// it.
std::optional<KeyValueStore::ConnectFailure> KeyValueStore::Connect(const std::string& location, bool judge,
                                                                    std::vector<StoredRow>& rows) {
    rows.clear();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before rc is looked at, because SQLite usually returns a handle even when opening
    // fails. That handle carries the error text and has to be closed as well.
    _db.reset(raw);
    auto fail = [](int code, std::string reason) {
        return std::optional<ConnectFailure>(ConnectFailure{std::move(reason), !IsEnvironmentFailure(code)});
    };
    // There is no handle to ask when SQLite could not allocate one, so the general text for the
    // code is used instead.
    if (rc != SQLITE_OK)
        return fail(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 1);
    // A file is outside input: its schema may not run functions with side effects, and no statement
    // of ours may rewrite the schema behind SQLite's back.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A second instance on the same profile may hold the write lock for a moment.
    sqlite3_busy_timeout(raw, 200);

    if (judge)
        if (auto failure = Judge(location, rows))
            return failure;

    std::string error;
    {
        Statement mode = Prepare("PRAGMA journal_mode=WAL", error);
        if (!mode)
            return fail(sqlite3_extended_errcode(raw), error);
        if ((rc = sqlite3_step(mode.get())) != SQLITE_ROW && rc != SQLITE_DONE)
            return fail(rc, sqlite3_errmsg(raw));
    }
    // Under WAL this syncs at checkpoints and not at each commit, which keeps a commit at the end
    // of a frame cheap. A power cut can lose the latest commits but does not damage the file.
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(raw));
    const std::string create(StoreSalvage::CreatePrefs);
    if ((rc = sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(raw));

    // Prepared once and reused by each commit. They can only be prepared after the CREATE above,
    // since the first three name the prefs table.
    _upsert = Prepare(Upsert, error);
    _delete = Prepare(DeleteOne, error);
    _deleteAll = Prepare(DeleteEvery, error);
    _begin = Prepare("BEGIN IMMEDIATE", error);
    _commit = Prepare("COMMIT", error);
    _rollback = Prepare("ROLLBACK", error);
    if (!_upsert || !_delete || !_deleteAll || !_begin || !_commit || !_rollback)
        return fail(sqlite3_extended_errcode(raw), error); // a table of that name with other columns

    // When judging, Judge has already filled rows, and reading again would repeat the work. A
    // problem found in the rows counts against the file even though SQLite itself reported
    // success.
    if (!judge) {
        std::string problem;
        if ((rc = StoreSalvage::ReadPrefs(raw, rows, problem)) != SQLITE_OK)
            return fail(rc, sqlite3_errmsg(raw));
        if (!problem.empty())
            return ConnectFailure{problem, true};
    }
    return std::nullopt;
}

// Runs its checks from the cheapest and most basic upwards, and the first one that fails becomes
// the verdict and skips the rest. An environment failure returns at once, as it says nothing about
// the file. With a verdict, control still reaches the row reading at the end, so the caller gets
// both the reason and whatever can be saved.
std::optional<KeyValueStore::ConnectFailure> KeyValueStore::Judge(const std::string& location,
                                                                  std::vector<StoredRow>& rows) {
    sqlite3* db = _db.get();
    auto fail = [](int code, std::string reason) {
        return std::optional<ConnectFailure>(ConnectFailure{std::move(reason), !IsEnvironmentFailure(code)});
    };
    // The reason the file fails, first found first; the rows are read whatever it is.
    std::optional<ConnectFailure> verdict;
    if (auto problem = HeaderProblem(location))
        verdict = ConnectFailure{*problem, true};

    std::string error;
    if (!verdict) {
        Statement check =
            Prepare("PRAGMA integrity_check(" + std::to_string(IntegrityReportRows) + ")", error);
        if (!check)
            return fail(sqlite3_extended_errcode(db), error);
        std::string report;
        int rc;
        // A sound file gives a single row, "ok". Otherwise each row is one finding and they are
        // joined, so two findings read "first; second".
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
            report += (report.empty() ? "" : "; ") + ColumnBytes(check.get(), 0);
        // The check itself broke off. Unless the environment is to blame, being unable to finish
        // it is taken as damage.
        if (rc != SQLITE_DONE) {
            if (IsEnvironmentFailure(rc))
                return fail(rc, sqlite3_errmsg(db));
            verdict = ConnectFailure{sqlite3_errmsg(db), true};
        } else if (report != "ok") {
            verdict = ConnectFailure{"integrity check reports: " + OneLine(report), true};
        }
    }
    if (!verdict) {
        // Text the store writes in UTF-8 reads back byte for byte only from a UTF-8 file.
        Statement encoding = Prepare("PRAGMA encoding", error);
        if (encoding && sqlite3_step(encoding.get()) == SQLITE_ROW &&
            ColumnBytes(encoding.get(), 0) != "UTF-8")
            verdict = ConnectFailure{"text is stored as " + ColumnBytes(encoding.get(), 0), true};
    }
    if (!verdict) {
        // The game's table exactly as the store makes it, its key index and nothing else on it: another
        // shape (a view, other columns, a trigger) would not keep what the store writes.
        Statement schema = Prepare("SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'prefs' "
                                   "COLLATE NOCASE OR name = 'prefs' COLLATE NOCASE",
                                   error);
        if (!schema)
            return fail(sqlite3_extended_errcode(db), error);
        int rc;
        // No rows at all is a pass: the file simply has no prefs table yet, and Connect creates it
        // afterwards. A trigger on prefs is caught through tbl_name, whatever its own name is.
        while (!verdict && (rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
            const std::string type = ColumnBytes(schema.get(), 0);
            const std::string name = ColumnBytes(schema.get(), 1);
            const bool table = type == "table" && name == "prefs" &&
                               ColumnBytes(schema.get(), 2) == StoreSalvage::StoredPrefs;
            // SQLite makes this index itself for the key constraint and records no SQL for it. An
            // index created by hand has SQL text and fails the test.
            const bool keyIndex = type == "index" && name == "sqlite_autoindex_prefs_1" &&
                                  sqlite3_column_type(schema.get(), 2) == SQLITE_NULL;
            if (!table && !keyIndex)
                verdict = ConnectFailure{"the file holds a " + type + " '" + StoreSalvage::Printable(name) +
                                             "' that the store does not make",
                                         true};
        }
    }

    // Only from a real table: reading a view of a strange file could run for ever.
    Statement isTable = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", error);
    if (isTable && sqlite3_step(isTable.get()) == SQLITE_ROW) {
        std::string problem;
        const int rc = StoreSalvage::ReadPrefs(db, rows, problem);
        // An earlier verdict is kept as the reason, since a read error on a file already found bad
        // adds nothing. Rows read before the error stay in the vector.
        if (!verdict && rc != SQLITE_OK) {
            if (IsEnvironmentFailure(rc))
                return fail(rc, sqlite3_errmsg(db));
            verdict = ConnectFailure{sqlite3_errmsg(db), true};
        }
        if (!verdict && !problem.empty())
            verdict = ConnectFailure{problem, true};
    }
    return verdict;
}

// Statements go before the connection they belong to, so the close takes effect at once and is not
// put off. Calling it twice is harmless, as resetting an empty pointer does nothing.
void KeyValueStore::Disconnect() {
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
    _begin.reset();
    _commit.reset();
    _rollback.reset();
    _db.reset();
}

// Replaces the map with the stored rows and leaves _dirty alone, since what was just loaded needs
// no writing. A row is taken only when its type number and the kind of its value agree; one that
// does not fit falls through to the warning and the remaining rows still load.
void KeyValueStore::Adopt(const std::vector<StoredRow>& rows) {
    _values.clear();
    for (const StoredRow& row : rows) {
        if (row.type == static_cast<int>(ValueType::Int)) {
            // SQLite integers have 64 bits and the game's have 32. A stored 3000000000 does not
            // fit an int, so the key is skipped and not wrapped to a negative number.
            if (const auto* v = std::get_if<std::int64_t>(&row.value); v && std::in_range<int>(*v)) {
                _values.insert_or_assign(row.key, static_cast<int>(*v));
                continue;
            }
        } else if (row.type == static_cast<int>(ValueType::Float)) {
            // The store writes floats; a double beyond their range was not written by it.
            if (const auto* v = std::get_if<double>(&row.value);
                v && !(std::isfinite(*v) && std::fabs(*v) > std::numeric_limits<float>::max())) {
                _values.insert_or_assign(row.key, static_cast<float>(*v));
                continue;
            }
            // A whole number under the Float type is accepted too, so a stored integer 3 loads as
            // 3.0f.
            if (const auto* v = std::get_if<std::int64_t>(&row.value)) {
                _values.insert_or_assign(row.key, static_cast<float>(*v));
                continue;
            }
        } else if (row.type == static_cast<int>(ValueType::String)) {
            if (const auto* v = std::get_if<std::string>(&row.value)) {
                _values.insert_or_assign(row.key, *v);
                continue;
            }
        }
        Log::Warning("Key-value store: skipped key '" + StoreSalvage::Printable(row.key) +
                     "' with a value of unknown type " + std::to_string(row.type));
    }
}

// Compiles exactly one statement, or returns null with the reason in error. The length is passed
// along because a string_view need not end in a zero byte.
KeyValueStore::Statement KeyValueStore::Prepare(std::string_view sql, std::string& error) const {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(_db.get(), sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    Statement statement(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(_db.get());
        return nullptr;
    }
    // SQLite reports success without a statement when the text holds only blanks or comments.
    if (!statement) {
        error = "empty statement";
        return nullptr;
    }
    // SQLite compiles the first statement and points tail at the rest, which would otherwise be
    // ignored silently. "SELECT 1; " passes, while "SELECT 1; SELECT 2" is refused, as is a
    // comment after the semicolon.
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p) {
        if (*p != ' ' && *p != '\n' && *p != '\t' && *p != '\r' && *p != ';') {
            error = "more than one statement";
            return nullptr;
        }
    }
    return statement;
}

// Reads the map and never the database. There is no conversion between types: a key set to the
// float 2.0 and read here with a default of 7 gives 7. The other two getters follow the same rule.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it != _values.end())
        if (const std::string* v = std::get_if<std::string>(&it->second))
            return *v;
    return std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Changes the map at once and only notes the key for the next commit. Several changes to a key
// within a frame therefore cost one write, of the last value.
void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // Games write the same value every frame; an unchanged key costs no commit.
        if (it->second == value)
            return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    if (_dirty.find(key) == _dirty.end())
        _dirty.emplace(key);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::optional<KeyValueStore::ValueType> KeyValueStore::TypeOf(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    // ValueType has to list its members in the order of the alternatives in Value. The same index
    // is written to the type column and compared in Adopt, so reordering either one would misread
    // existing files.
    return static_cast<ValueType>(it->second.index());
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

// The key stays in _dirty although it has left the map; WritePending takes that combination as a
// delete. After DeleteAll no note is needed, because the pending clear removes the row anyway.
void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end())
        return;
    _values.erase(it);
    if (!_clearAll && _dirty.find(key) == _dirty.end())
        _dirty.emplace(key);
}

// Earlier notes are dropped because the clear covers them. Keys set from now on are noted again
// and written after the clear, in the same transaction.
void KeyValueStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _clearAll = true;
}

// Writes the pending changes as one batch. On failure _dirty and _clearAll are kept, so the next
// commit tries the whole batch again.
bool KeyValueStore::Commit() {
    if (!HasPendingChanges())
        return true;
    auto error = WritePending();
    // Set before the attempt, so each store rebuilds at most once and a disk that keeps damaging
    // files does not cause a new rebuild every frame. A rebuild that works stands in for this
    // commit, since it writes the entire map.
    if (error && IsDamage(error->code) && Persistent() && !_rebuildTried) {
        _rebuildTried = true;
        if (RebuildWhileRunning(error->message))
            error.reset();
    }
    if (error) {
        // Logged at the start of a run of failures only. Three failed commits followed by a good
        // one give one error line and one line saying that it works again.
        if (!_failing)
            Log::Error("Key-value store " + Quoted(_file) + ": commit failed (" + error->message +
                       "); retrying at the next commit");
        _failing = true;
        return false;
    }
    _dirty.clear();
    _clearAll = false;
    if (_failing)
        Log::Info("Key-value store " + Quoted(_file) + ": commit succeeded again");
    _failing = false;
    return true;
}

// Carries the clear, the upserts and the deletes in a single transaction, so the file holds either
// the whole batch or none of it. BEGIN IMMEDIATE asks for the write lock at the start, so a
// competing writer shows up here and not halfway through.
std::optional<KeyValueStore::SqlFailure> KeyValueStore::WritePending() {
    if (!_db)
        return std::nullopt; // memory only: the map is all there is
    sqlite3* db = _db.get();
    auto failure = [db] { return SqlFailure{sqlite3_extended_errcode(db), sqlite3_errmsg(db)}; };
    if (StepOnce(_begin.get()) != SQLITE_DONE)
        return failure();
    // The clear has to run before the loop, or it would wipe the rows that the loop has just
    // written.
    bool ok = !_clearAll || StepOnce(_deleteAll.get()) == SQLITE_DONE;
    for (auto key = _dirty.begin(); ok && key != _dirty.end(); ++key) {
        auto it = _values.find(*key);
        // A noted key that is no longer in the map was deleted, so its row goes; otherwise the
        // current value replaces the row.
        sqlite3_stmt* statement = it == _values.end() ? _delete.get() : _upsert.get();
        sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (it != _values.end()) {
            sqlite3_bind_int(statement, 2, static_cast<int>(it->second.index()));
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>)
                        sqlite3_bind_int(statement, 3, v);
                    else if constexpr (std::is_same_v<V, float>)
                        sqlite3_bind_double(statement, 3, static_cast<double>(v));
                    else
                        sqlite3_bind_text(statement, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                },
                it->second);
        }
        ok = StepOnce(statement) == SQLITE_DONE;
        // The texts were bound as SQLITE_STATIC, so SQLite holds pointers into _dirty and _values.
        // Clearing them here keeps the cached statements from pointing at strings that later
        // change or go away.
        sqlite3_clear_bindings(statement);
    }
    if (ok && StepOnce(_commit.get()) == SQLITE_DONE)
        return std::nullopt;
    // Taken before ROLLBACK replaces it.
    SqlFailure result = failure();
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail. When a
    // transaction is still open it has to be ended, or the next BEGIN would be refused.
    if (!sqlite3_get_autocommit(db))
        StepOnce(_rollback.get());
    return result;
}

// Builds the new file from the map and not from the damaged prefs table, because the map holds
// every loaded key together with the changes still pending. Only the other tables are read from
// the old file. False means that no replacement took place and Commit keeps its pending changes.
bool KeyValueStore::RebuildWhileRunning(const std::string& message) {
    const std::string damaged =
        "Key-value store " + Quoted(_file) + ": a commit found the file damaged (" + message + ")";
    StoreSalvage salvage;
    // Has to happen while the old connection is open; Disconnect below ends access to the damaged
    // file.
    salvage.ReadOtherTables(_db.get());
    for (const auto& [key, value] : _values) {
        // Uses the same type numbers and widened values as WritePending, so Adopt reads rebuilt
        // rows and committed ones alike at the next start.
        StoredRow row{key, static_cast<std::int64_t>(value.index()), nullptr};
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    row.value = std::int64_t{v};
                else if constexpr (std::is_same_v<V, float>)
                    row.value = static_cast<double>(v);
                else
                    row.value = v;
            },
            value);
        salvage.prefs.push_back(std::move(row));
    }
    const fs::path rebuild = StoreFiles::Rebuild(_file);
    std::string error;
    if (!salvage.WriteFile(rebuild, error)) {
        StoreFiles::Remove(rebuild);
        Log::Error(damaged + "; a fresh store could not be written (" + error + ")");
        return false;
    }
    // The damaged file is kept as it is: closing must not checkpoint the log into it.
    sqlite3_db_config(_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto aside = StoreFiles::MoveAside(_file, error);
    if (!aside) {
        StoreFiles::Remove(rebuild);
        Log::Error(damaged + "; it could not be moved aside (" + error + ")");
        return false;
    }
    // The cached statements belong to the moved file, so they are dropped together with the
    // connection before Connect prepares new ones on the fresh store.
    Disconnect();
    std::error_code ec;
    fs::rename(rebuild, _file, ec);
    std::vector<StoredRow> rows;
    std::optional<ConnectFailure> failure;
    if (ec)
        failure = ConnectFailure{ec.message(), false};
    else
        failure = Connect(_file.string(), false, rows);
    if (failure) {
        // The map stays the truth for the rest of the run; writes go nowhere until the next start.
        Disconnect();
        Connect(":memory:", false, rows);
        Log::Error(damaged + "; moved it to " + Quoted(*aside) +
                   ", but the fresh store could not be opened (" + failure->reason +
                   "); keys are kept in memory only");
        // True although nothing is on disk under the real name, so that Commit clears its pending
        // changes and does not report a failure each frame.
        return true;
    }
    Log::Error(damaged + "; moved it to " + Quoted(*aside) + " and wrote the " +
               std::to_string(_values.size()) + " keys held in memory into a fresh store");
    return true;
}

// Commits, then moves the log's content into the main file. A passive checkpoint does as much as
// it can without waiting for others. Being busy is therefore no failure: the committed data is
// already in the log, and a later checkpoint can finish.
bool KeyValueStore::Save() {
    bool ok = Commit();
    if (_db && Persistent()) {
        int rc = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
            Log::Warning("Key-value store " + Quoted(_file) + ": checkpoint failed (" +
                         sqlite3_errmsg(_db.get()) + ")");
            ok = false;
        }
    }
    return ok;
}

// Works on the database and not on the map, so it does not see changes that are not committed yet,
// and rows it alters in prefs do not reach the getters during this run. Without parameters the
// text may hold several statements; with them it goes through Query, which takes exactly one.
bool KeyValueStore::Execute(std::string_view sql, const std::vector<SqlValue>& parameters) {
    if (!_db) {
        Log::Error("Key-value store: no database for statement");
        return false;
    }
    if (parameters.empty()) {
        // sqlite3_exec needs text that ends in a zero byte, which a string_view does not promise.
        std::string script(sql);
        char* message = nullptr;
        int rc = sqlite3_exec(_db.get(), script.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            Log::Error("Key-value store: statement failed (" + std::string(message ? message : "") + ")");
            // SQLite allocated the message, so it has to be freed with SQLite's own function.
            sqlite3_free(message);
            return false;
        }
        return true;
    }
    return Query(sql, parameters).has_value();
}

// Returns the rows, or nothing on failure. A statement that yields none, such as an UPDATE, gives
// an empty vector, which still counts as success; Execute depends on that difference.
std::optional<std::vector<SqlRow>> KeyValueStore::Query(std::string_view sql,
                                                        const std::vector<SqlValue>& parameters) {
    if (!_db) {
        Log::Error("Key-value store: no database for query");
        return std::nullopt;
    }
    std::string error;
    Statement statement = Prepare(sql, error);
    if (!statement) {
        Log::Error("Key-value store: statement failed (" + error + ")");
        return std::nullopt;
    }
    // Checked because SQLite treats an unbound parameter as NULL and would run the statement
    // without complaint. The count is the highest index used, so a statement that names ?1 twice
    // takes one value.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement.get())) {
        Log::Error("Key-value store: statement takes " +
                   std::to_string(sqlite3_bind_parameter_count(statement.get())) + " parameters, got " +
                   std::to_string(parameters.size()));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i)
        BindValue(statement.get(), static_cast<int>(i) + 1, parameters[i]);
    std::vector<SqlRow> rows;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow row;
        const int columns = sqlite3_column_count(statement.get());
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(ColumnValue(statement.get(), c));
        rows.push_back(std::move(row));
    }
    // An error partway through discards the rows gathered so far, so a caller never mistakes a
    // partial result for a complete one.
    if (rc != SQLITE_DONE) {
        Log::Error("Key-value store: statement failed (" + std::string(sqlite3_errmsg(_db.get())) + ")");
        return std::nullopt;
    }
    return rows;
}

} // namespace Engine
