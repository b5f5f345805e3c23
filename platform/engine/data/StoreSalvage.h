// What a key-value store file still holds, read row by row so that one bad page costs only the rows on
// it: the game's keys and the tables other modules keep in the same file. It is written into a fresh
// file when a damaged store is replaced, so what could be read is carried over rather than lost.
//
// The game's table, as the store creates it, is part of the file format:
//     prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)
#pragma once

#include "engine/data/KeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Engine {

class StoreSalvage {
public:
    static constexpr std::string_view CreatePrefs =
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
    // As SQLite keeps the statement in the file's schema.
    static constexpr std::string_view StoredPrefs =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

    using Row = KeyValueStore::StoredRow;
    struct Table {
        std::string name;
        std::string createSql;
        std::vector<SqlRow> rows;
    };

    // The game's rows in the order they were written, one per key (a later row of a key replaces an
    // earlier one: with a broken index each write added a row). `problem` describes what a sound store
    // never holds (a key twice, a key that is not text); the rows are read all the same. The SQLite
    // result of the read: SQLITE_OK, or the code that stopped it (the rows before it are kept).
    [[nodiscard]] static int ReadPrefs(sqlite3* db, std::vector<Row>& rows, std::string& problem);

    // A key as a log line may show it: at most 60 characters, control bytes as '?'.
    [[nodiscard]] static std::string Printable(std::string_view key);

    std::vector<Row> prefs;
    std::vector<Table> tables;

    // Best effort: the rows of every other plain table that can be read, with the statement that made it.
    void ReadOtherTables(sqlite3* db);

    // Writes everything into a new file in one transaction; false with `error` when that fails. A table of
    // another module that cannot be made again is skipped, not fatal.
    [[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string& error) const;
};

} // namespace Engine
