// Reading what a store file holds, row by row, and writing it into a fresh file.
#include "engine/data/StoreSalvage.h"

#include "engine/data/StoreFiles.h"

#include <sqlite3.h>

#include <map>
#include <memory>

namespace Engine {

namespace {

// Copies what is still readable in a key-value database into a new one through the SQLite C API.
// ReadPrefs fills the caller's vector and ReadOtherTables the tables member, each keeping the rows
// read before a step fails. WriteFile then writes the prefs and tables members in one transaction.
// ReadPrefs is static and leaves the prefs member alone, so its rows have to be put there before
// WriteFile. Statements and the new connection are held by unique_ptr, so early returns release
// them.
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The v2 close lets a connection with live statements linger until the last is finalized.
// WriteFile needs that: its insert statement still exists when it resets db.
struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// Gives null when the SQL does not compile or when more than blanks and semicolons follow the
// first statement: "CREATE TABLE t(a); DROP TABLE prefs" is refused whole, without running either
// part.
Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    // The length goes along because a string_view need not end in a null byte.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK)
        return nullptr;
    Statement statement(raw);
    for (const char* p = tail; p && p < sql.data() + sql.size(); ++p)
        if (*p != ' ' && *p != '\n' && *p != '\t' && *p != '\r' && *p != ';')
            return nullptr; // one statement only
    return statement;
}

// Quotes inside the name are doubled, so a"b becomes "a""b" and cannot end the identifier early.
std::string QuotedName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// Only the text is folded to upper case, so the prefix must be given in upper case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

// A repeated key keeps the place of its first row and the content of its last: a=1, b=2, a=3 gives
// a=3, b=2.
int StoreSalvage::ReadPrefs(sqlite3* db, std::vector<Row>& rows, std::string& problem) {
    rows.clear();
    // A blob keeps its storage class through the value accessor, so blobs stay blobs in a rebuild.
    Statement select = Prepare(db, "SELECT key, type, value FROM prefs ORDER BY rowid");
    if (!select)
        return sqlite3_errcode(db);
    std::map<std::string, std::size_t, std::less<>> index;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // The type is read before the value accessors, because a conversion by them can change
        // what SQLite reports for the column.
        const int keyType = sqlite3_column_type(select.get(), 0);
        Row row{KeyValueStore::ColumnBytes(select.get(), 0), sqlite3_column_int64(select.get(), 1),
                KeyValueStore::ColumnValue(select.get(), 2)};
        // Only the first oddity is described. problem is not cleared on entry, so text already in
        // it also stays.
        if (keyType != SQLITE_TEXT && problem.empty())
            problem = "key '" + Printable(row.key) + "' is stored as " +
                      (keyType == SQLITE_BLOB   ? "a blob"
                       : keyType == SQLITE_NULL ? "null"
                                                : "a number");
        if (auto it = index.find(row.key); it != index.end()) {
            if (problem.empty())
                problem = "key '" + Printable(row.key) + "' is stored twice";
            rows[it->second] = std::move(row);
            continue;
        }
        // The index entry is made first: rows.size() is the position the row is about to get, and
        // the key is gone once the row is moved.
        index.emplace(row.key, rows.size());
        rows.push_back(std::move(row));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string StoreSalvage::Printable(std::string_view key) {
    constexpr std::size_t limit = 60;
    std::string text;
    // The cast keeps UTF-8 bytes from 0x80 up: as signed chars they would be negative, fall below
    // 0x20 and turn into '?'.
    for (char c : key.substr(0, limit))
        text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (key.size() > limit)
        text += "...";
    return text;
}

void StoreSalvage::ReadOtherTables(sqlite3* db) {
    tables.clear();
    // SQLite table names ignore case, hence NOCASE. An unescaped underscore in LIKE matches any
    // character, so a table called sqliteXdata would be left out too.
    Statement list =
        Prepare(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name <> 'prefs' "
                    "COLLATE NOCASE AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    if (!list)
        return;
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        Table table{KeyValueStore::ColumnBytes(list.get(), 0), KeyValueStore::ColumnBytes(list.get(), 1), {}};
        // Only plain tables come back: a virtual table needs its module, and the schema of a damaged file
        // is not trusted to say anything but CREATE TABLE.
        if (!StartsWithNoCase(table.createSql, "CREATE TABLE"))
            continue;
        Statement select = Prepare(db, "SELECT * FROM " + QuotedName(table.name));
        if (!select)
            continue;
        const int columns = sqlite3_column_count(select.get());
        // Any result but a row ends this table, and the rows read so far are kept with it.
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            SqlRow row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(KeyValueStore::ColumnValue(select.get(), c));
            table.rows.push_back(std::move(row));
        }
        tables.push_back(std::move(table));
    }
}

// Returning before COMMIT closes the connection with its transaction open, which SQLite rolls
// back.
bool StoreSalvage::WriteFile(const std::filesystem::path& file, std::string& error) const {
    StoreFiles::Remove(file);
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle that must be closed, so it is owned before the
    // result is checked. Without a handle, fail takes its text from the result code.
    std::unique_ptr<sqlite3, Close> db(raw);
    auto fail = [&](std::string what) {
        error = std::move(what) + " (" + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)) + ")";
        return false;
    };
    if (opened != SQLITE_OK)
        return fail("opening '" + file.string() + "'");
    const std::string begin = "BEGIN IMMEDIATE; " + std::string(CreatePrefs);
    if (sqlite3_exec(raw, begin.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("creating the table");
    Statement insert = Prepare(raw, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    if (!insert)
        return fail("preparing the insert");
    for (const Row& row : prefs) {
        // SQLITE_STATIC makes SQLite read the key in place; prefs does not change here, and the
        // bindings are cleared before the next row. Binding as text also turns a key read from a
        // blob or number into text.
        sqlite3_bind_text(insert.get(), 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert.get(), 2, row.type);
        KeyValueStore::BindValue(insert.get(), 3, row.value);
        // The result is saved first, then the statement reset, since SQLite refuses new bindings
        // on a statement that is still running.
        const int rc = sqlite3_step(insert.get());
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
        if (rc != SQLITE_DONE)
            return fail("writing key '" + Printable(row.key) + "'");
    }
    for (const Table& table : tables) {
        // Each table in its own savepoint: one that cannot be made again (a name clash, a statement this
        // SQLite refuses) is dropped whole instead of half-copied.
        sqlite3_exec(raw, "SAVEPOINT table_copy", nullptr, nullptr, nullptr);
        bool ok = false;
        if (Statement create = Prepare(raw, table.createSql);
            create && sqlite3_step(create.get()) == SQLITE_DONE) {
            ok = true;
            // An empty table is only created; front() below needs at least one row. Three columns
            // give VALUES (?, ?, ?).
            if (!table.rows.empty()) {
                std::string sql = "INSERT INTO " + QuotedName(table.name) + " VALUES (";
                for (std::size_t c = 0; c < table.rows.front().size(); ++c)
                    sql += c == 0 ? "?" : ", ?";
                Statement insertRow = Prepare(raw, sql + ")");
                for (const SqlRow& row : table.rows) {
                    if (!insertRow)
                        break;
                    for (std::size_t c = 0; c < row.size(); ++c)
                        KeyValueStore::BindValue(insertRow.get(), static_cast<int>(c) + 1, row[c]);
                    // A row its own table's constraints refuse is left out; the others still come.
                    sqlite3_step(insertRow.get());
                    sqlite3_reset(insertRow.get());
                    sqlite3_clear_bindings(insertRow.get());
                }
            }
        }
        // ROLLBACK TO undoes the copy but leaves the savepoint open, so a RELEASE must follow. The
        // table's statements are already finalized here, as they live inside the if above.
        sqlite3_exec(raw, ok ? "RELEASE table_copy" : "ROLLBACK TO table_copy; RELEASE table_copy", nullptr,
                     nullptr, nullptr);
    }
    if (sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("committing");
    db.reset();
    return true;
}

} // namespace Engine
