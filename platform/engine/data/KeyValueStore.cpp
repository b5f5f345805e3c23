// SQLite side of the key-value store: opening with recovery from bad files, loading, and the batched
// end-of-frame write.
#include "engine/data/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* SelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* Upsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* DeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteEvery = "DELETE FROM prefs";

// Failures that say nothing about the file's content: the file is left where it is.
bool IsEnvironmentFailure(int code) {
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

std::string Quoted(const fs::path& path) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::string + "'".
    return std::string("'").append(path.string()).append("'");
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Renames the file and its log aside under the first free "<file>.corrupt-<n>", so the pair stays
// openable for a post-mortem. The shared-memory index is rebuilt by SQLite and simply removed.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (!fs::exists(aside, ec) && !fs::exists(WithSuffix(aside, "-wal"), ec))
            break;
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(companion, ec)) {
            fs::rename(companion, WithSuffix(aside, suffix), ec);
            if (ec)
                fs::remove(companion, ec);
        }
    }
    fs::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}

void Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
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

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

SqlValue Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return nullptr;
    default:
        return ColumnText(statement, column);
    }
}

// Steps a cached statement once and makes it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

} // namespace

void KeyValueStore::DbClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void KeyValueStore::StatementFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::error_code ec;
    const bool existed = fs::exists(file, ec);
    auto failure = store->Connect(file.string());
    if (!failure) {
        store->_file = file;
        return store;
    }
    store->Disconnect();
    std::string reason = failure->reason;
    if (existed && failure->fileAtFault) {
        std::string moveError;
        if (auto aside = MoveAside(file, moveError)) {
            Log::Error("Key-value store " + Quoted(file) + " is unreadable (" + reason + "); moved it to " +
                       Quoted(*aside) + " and started a fresh store");
            failure = store->Connect(file.string());
            if (!failure) {
                store->_file = file;
                return store;
            }
            store->Disconnect();
            reason = failure->reason;
        } else {
            reason += "; moving it aside failed: " + moveError;
        }
    }
    Log::Error("Key-value store " + Quoted(file) + " could not be opened (" + reason +
               "); keys are kept in memory only");
    return OpenInMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    if (auto failure = store->Connect(":memory:")) {
        // Without SQLite at all the map alone still serves Get and Set.
        Log::Error("Key-value store in memory could not be opened (" + failure->reason + ")");
        store->Disconnect();
    }
    return store;
}

KeyValueStore::~KeyValueStore() {
    Commit();
    Disconnect();
}

std::optional<KeyValueStore::ConnectFailure> KeyValueStore::Connect(const std::string& location) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(raw);
    auto fail = [](int code, std::string reason) {
        return std::optional<ConnectFailure>(ConnectFailure{std::move(reason), !IsEnvironmentFailure(code)});
    };
    if (rc != SQLITE_OK)
        return fail(rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(raw, 1);
    // A second instance on the same profile may hold the write lock for a moment.
    sqlite3_busy_timeout(raw, 200);

    std::string error;
    auto scalar = [&](const char* sql, std::string& out) -> int {
        Statement statement = Prepare(sql, error);
        if (!statement)
            return sqlite3_errcode(raw);
        int step = sqlite3_step(statement.get());
        if (step == SQLITE_ROW) {
            out = ColumnText(statement.get(), 0);
            return SQLITE_OK;
        }
        if (step == SQLITE_DONE)
            return SQLITE_OK;
        error = sqlite3_errmsg(raw);
        return step;
    };

    std::string mode;
    if ((rc = scalar("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK)
        return fail(rc, error);
    if ((rc = sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(raw));
    std::string check;
    if ((rc = scalar("PRAGMA quick_check", check)) != SQLITE_OK)
        return fail(rc, error);
    if (check != "ok") {
        // The report lists every damaged cell; a log line needs only the start of it.
        std::string report;
        for (char c : check)
            report += c == '\n' ? ' ' : c;
        if (report.size() > 200)
            report = report.substr(0, 200) + "...";
        return ConnectFailure{"quick check reports: " + report, true};
    }
    if ((rc = sqlite3_exec(raw, CreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(raw));

    Statement select = Prepare(SelectAll, error);
    _upsert = Prepare(Upsert, error);
    _delete = Prepare(DeleteOne, error);
    _deleteAll = Prepare(DeleteEvery, error);
    _begin = Prepare("BEGIN IMMEDIATE", error);
    _commit = Prepare("COMMIT", error);
    _rollback = Prepare("ROLLBACK", error);
    if (!select || !_upsert || !_delete || !_deleteAll || !_begin || !_commit || !_rollback)
        return fail(sqlite3_errcode(raw), error); // a table of that name with other columns

    _values.clear();
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        const auto type = sqlite3_column_int64(select.get(), 1);
        const int storage = sqlite3_column_type(select.get(), 2);
        if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
            const auto v = sqlite3_column_int64(select.get(), 2);
            if (std::in_range<int>(v)) {
                _values.emplace(std::move(key), static_cast<int>(v));
                continue;
            }
        } else if (type == static_cast<int>(ValueType::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            _values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 2)));
            continue;
        } else if (type == static_cast<int>(ValueType::String) &&
                   (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            _values.emplace(std::move(key), ColumnText(select.get(), 2));
            continue;
        }
        Log::Warning("Key-value store: skipped key '" + key + "' with a value of unknown type " +
                     std::to_string(type));
    }
    if (rc != SQLITE_DONE)
        return fail(rc, sqlite3_errmsg(raw));
    return std::nullopt;
}

void KeyValueStore::Disconnect() {
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
    _begin.reset();
    _commit.reset();
    _rollback.reset();
    _db.reset();
}

KeyValueStore::Statement KeyValueStore::Prepare(std::string_view sql, std::string& error) const {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(_db.get(), sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    Statement statement(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(_db.get());
        return nullptr;
    }
    if (!statement) {
        error = "empty statement";
        return nullptr;
    }
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p) {
        if (*p != ' ' && *p != '\n' && *p != '\t' && *p != '\r' && *p != ';') {
            error = "more than one statement";
            return nullptr;
        }
    }
    return statement;
}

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
    return static_cast<ValueType>(it->second.index());
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end())
        return;
    _values.erase(it);
    if (!_clearAll && _dirty.find(key) == _dirty.end())
        _dirty.emplace(key);
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    _dirty.clear();
    _clearAll = true;
}

bool KeyValueStore::Commit() {
    if (!HasPendingChanges())
        return true;
    if (auto error = WritePending()) {
        if (!_failing)
            Log::Error("Key-value store " + Quoted(_file) + ": commit failed (" + *error +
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

std::optional<std::string> KeyValueStore::WritePending() {
    if (!_db)
        return std::nullopt; // memory only: the map is all there is
    sqlite3* db = _db.get();
    if (StepOnce(_begin.get()) != SQLITE_DONE)
        return std::string(sqlite3_errmsg(db));
    bool ok = !_clearAll || StepOnce(_deleteAll.get()) == SQLITE_DONE;
    for (auto key = _dirty.begin(); ok && key != _dirty.end(); ++key) {
        auto it = _values.find(*key);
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
        sqlite3_clear_bindings(statement);
    }
    if (ok && StepOnce(_commit.get()) == SQLITE_DONE)
        return std::nullopt;
    // Taken before ROLLBACK replaces it.
    std::string message = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db))
        StepOnce(_rollback.get());
    return message;
}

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

bool KeyValueStore::Execute(std::string_view sql, const std::vector<SqlValue>& parameters) {
    if (!_db) {
        Log::Error("Key-value store: no database for statement");
        return false;
    }
    if (parameters.empty()) {
        std::string script(sql);
        char* message = nullptr;
        int rc = sqlite3_exec(_db.get(), script.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            Log::Error("Key-value store: statement failed (" + std::string(message ? message : "") + ")");
            sqlite3_free(message);
            return false;
        }
        return true;
    }
    return Query(sql, parameters).has_value();
}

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
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement.get())) {
        Log::Error("Key-value store: statement takes " +
                   std::to_string(sqlite3_bind_parameter_count(statement.get())) + " parameters, got " +
                   std::to_string(parameters.size()));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i)
        Bind(statement.get(), static_cast<int>(i) + 1, parameters[i]);
    std::vector<SqlRow> rows;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow row;
        const int columns = sqlite3_column_count(statement.get());
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(Column(statement.get(), c));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Key-value store: statement failed (" + std::string(sqlite3_errmsg(_db.get())) + ")");
        return std::nullopt;
    }
    return rows;
}

} // namespace Engine
