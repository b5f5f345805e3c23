// Copying, renaming and tidying the files of a key-value store.
#include "engine/data/StoreFiles.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A plain read and write loop. std::filesystem::copy_file gives up when a signal interrupts its
// system call (a profiler's or a fuzzer's timer does, often); this one goes on.
bool CopyBytes(const fs::path& from, const fs::path& to, std::string& error) {
    auto fail = [&](const fs::path& file) {
        error = "copying '" + from.string() + "' to '" + to.string() + "' (" + file.string() +
                "): " + std::strerror(errno);
        return false;
    };
    int in;
    do
        in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    while (in < 0 && errno == EINTR);
    if (in < 0)
        return fail(from);
    int out;
    do
        out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (out < 0 && errno == EINTR);
    if (out < 0) {
        const bool result = fail(to);
        ::close(in);
        return result;
    }
    bool ok = true;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = fail(from);
            break;
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                ok = fail(to);
                break;
            }
            done += put;
        }
        if (!ok)
            break;
    }
    ::close(in);
    if (::close(out) != 0 && ok && errno != EINTR)
        ok = fail(to);
    return ok;
}

} // namespace

fs::path StoreFiles::WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool StoreFiles::HasLogs(const fs::path& file) {
    std::error_code ec;
    return fs::exists(WithSuffix(file, "-wal"), ec) || fs::exists(WithSuffix(file, "-journal"), ec);
}

bool StoreFiles::CopyWithLogs(const fs::path& from, const fs::path& to, std::string& error) {
    Remove(to);
    if (!CopyBytes(from, to, error))
        return false;
    std::error_code ec;
    for (std::string_view suffix : {std::string_view("-wal"), std::string_view("-journal")}) {
        const fs::path companion = WithSuffix(from, suffix);
        if (fs::exists(companion, ec) && !CopyBytes(companion, WithSuffix(to, suffix), error))
            return false;
    }
    return true;
}

std::optional<fs::path> StoreFiles::MoveAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    auto taken = [&](const fs::path& name) {
        if (fs::exists(name, ec))
            return true;
        for (std::string_view suffix : CompanionSuffixes)
            if (fs::exists(WithSuffix(name, suffix), ec))
                return true;
        return false;
    };
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (!taken(aside))
            break;
    }
    // The main file first: once it is gone, SQLite can no longer pair the companions with anything.
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto undo = [&] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            fs::rename(it->second, it->first, ec);
    };
    if (fs::exists(file, ec)) {
        fs::rename(file, aside, ec);
        if (ec) {
            error = "renaming '" + file.string() + "': " + ec.message();
            return std::nullopt;
        }
        moved.emplace_back(file, aside);
    }
    for (std::string_view suffix : CompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(companion, ec))
            continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            // A log left behind would be replayed into the fresh store that takes this name.
            error = "renaming '" + companion.string() + "': " + ec.message();
            undo();
            return std::nullopt;
        }
        moved.emplace_back(companion, WithSuffix(aside, suffix));
    }
    return aside;
}

void StoreFiles::Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (std::string_view suffix : CompanionSuffixes)
        fs::remove(WithSuffix(file, suffix), ec);
}

bool StoreFiles::TidyScratch(const fs::path& file) {
    std::error_code ec;
    Remove(CheckCopy(file));
    const fs::path rebuild = Rebuild(file);
    // A rebuild is written in one transaction and closed before the damaged store is moved aside, so
    // with no store and no journal beside it, it is whole.
    if (!fs::exists(file, ec) && !HasLogs(file) && fs::exists(rebuild, ec) && !HasLogs(rebuild)) {
        fs::rename(rebuild, file, ec);
        if (!ec)
            return true;
    }
    Remove(rebuild);
    return false;
}

} // namespace Engine
