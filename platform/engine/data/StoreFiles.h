// The files of one key-value store on disk: the database, its companions (the write-ahead log, the
// rollback journal, the shared-memory index) and the store's own scratch names beside them:
//
//     prefs.sqlite            the store
//     prefs.sqlite.check      a copy that is opened and judged before the store itself is touched
//     prefs.sqlite.rebuild    a fresh store being written from what a damaged one still holds
//     prefs.sqlite.corrupt-N  a damaged store kept as it was, with its companions ("...corrupt-N-wal")
//
// SQLite changes a file as soon as it opens it (it replays a log, rolls back a journal, checkpoints on
// close), so a file under suspicion is only ever copied or renamed here, never opened.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class StoreFiles {
public:
    static constexpr std::array<std::string_view, 3> CompanionSuffixes{"-wal", "-journal", "-shm"};

    [[nodiscard]] static std::filesystem::path WithSuffix(const std::filesystem::path& file,
                                                          std::string_view suffix);
    [[nodiscard]] static std::filesystem::path CheckCopy(const std::filesystem::path& file) {
        return WithSuffix(file, ".check");
    }
    [[nodiscard]] static std::filesystem::path Rebuild(const std::filesystem::path& file) {
        return WithSuffix(file, ".rebuild");
    }

    // Whether a log or a journal lies beside the file (a stray shared-memory index does not count: it
    // holds nothing of its own).
    [[nodiscard]] static bool HasLogs(const std::filesystem::path& file);

    // Copies the file and the log and journal beside it to `to` (and `to`'s companion names), replacing
    // what was there. The shared-memory index is left out: SQLite rebuilds it from the log.
    [[nodiscard]] static bool CopyWithLogs(const std::filesystem::path& from, const std::filesystem::path& to,
                                           std::string& error);

    // Renames the file and every companion that exists to the first free "<file>.corrupt-<n>" names, so
    // they stay together, byte for byte, for a post-mortem. Works when only companions are left. The
    // chosen main name, or nothing with `error` set and nothing renamed that could be put back.
    [[nodiscard]] static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                                        std::string& error);

    // Removes the file and its companions; missing ones are fine.
    static void Remove(const std::filesystem::path& file);

    // A rebuild that was complete when the process died between moving the damaged store aside and
    // renaming the rebuild into its place is renamed now; true when that happened. Otherwise scratch
    // files left by an interrupted check or rebuild are removed.
    static bool TidyScratch(const std::filesystem::path& file);
};

} // namespace Engine
