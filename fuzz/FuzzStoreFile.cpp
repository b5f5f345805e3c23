// The store opening whatever bytes lie in its folder: a main file and a write-ahead log. The input's
// first three bytes give the main file's length (little-endian); the rest is the log. Zero bytes of
// either means that file is absent.
//
// Whatever the bytes: the store opens on its file; a file it sets aside is kept byte for byte with its
// log; every key it read is still there after a reopen, and what it writes is read back, with no
// error on that reopen.
#include "fuzz/FuzzEnvironment.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;

using Snapshot = std::map<std::string, std::variant<int, float, std::string>>;

Snapshot Take(const KeyValueStore& store) {
    Snapshot values;
    for (const std::string& key : store.Keys()) {
        switch (*store.TypeOf(key)) {
        case KeyValueStore::ValueType::Int:
            values[key] = store.GetInt(key);
            break;
        case KeyValueStore::ValueType::Float:
            values[key] = store.GetFloat(key);
            break;
        case KeyValueStore::ValueType::String:
            values[key] = store.GetString(key);
            break;
        }
    }
    return values;
}

bool SameValues(const Snapshot& a, const Snapshot& b) {
    if (a.size() != b.size())
        return false;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end() || it->second.index() != value.index())
            return false;
        // Floats by their bits: a stored NaN is still the value that was stored.
        if (const float* f = std::get_if<float>(&value)) {
            const float g = std::get<float>(it->second);
            if (std::memcmp(f, &g, sizeof g) != 0)
                return false;
        } else if (value != it->second) {
            return false;
        }
    }
    return true;
}

int AsideCount(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment& environment = FuzzEnvironment::Get();
    environment.BeginInput();
    if (size < 3)
        return 0;
    const std::size_t declared = data[0] | (data[1] << 8) | (static_cast<std::size_t>(data[2]) << 16);
    const std::string_view rest = FuzzEnvironment::Text(data + 3, size - 3);
    const std::string_view main = rest.substr(0, std::min(declared, rest.size()));
    const std::string_view log = rest.substr(main.size());

    environment.ClearScratch();
    const fs::path folder = environment.Scratch();
    const fs::path file = folder / "prefs.sqlite";
    const fs::path wal = fs::path(file.string() + "-wal");
    if (!main.empty())
        FuzzEnvironment::WriteFile(file, main);
    if (!log.empty())
        FuzzEnvironment::WriteFile(wal, log);

    auto store = KeyValueStore::Open(file);
    FuzzEnvironment::Require(store->Persistent(), "the store fell back to memory in a folder it can write");
    const fs::path aside = folder / "prefs.sqlite.corrupt-1";
    if (fs::exists(aside) || fs::exists(fs::path(aside.string() + "-wal"))) {
        if (!main.empty())
            FuzzEnvironment::Require(FuzzEnvironment::ReadFile(aside) == main,
                                     "the aside file is not the file");
        if (!log.empty())
            FuzzEnvironment::Require(FuzzEnvironment::ReadFile(fs::path(aside.string() + "-wal")) == log,
                                     "the aside log is not the log");
    }

    Snapshot expected = Take(*store);
    store->SetInt("Coins", 7);
    store->SetFloat("Volume", 0.25f);
    store->SetString("Name", std::string("fu\0zz", 5));
    expected["Coins"] = 7;
    expected["Volume"] = 0.25f;
    expected["Name"] = std::string("fu\0zz", 5);
    if (!expected.empty() && expected.begin()->first != "Coins") {
        store->DeleteKey(expected.begin()->first);
        expected.erase(expected.begin());
    }
    FuzzEnvironment::Require(store->Commit(), "a commit failed");
    store.reset();

    const int asides = AsideCount(folder);
    Engine::Log::ClearCaptured();
    store = KeyValueStore::Open(file);
    // Warnings may stay: a row of no known type is kept in the file and mentioned at every open.
    for (const Engine::LogEntry& entry : Engine::Log::Captured())
        FuzzEnvironment::Require(entry.level != Engine::LogLevel::Error,
                                 "reopening the store's own file failed");
    FuzzEnvironment::Require(AsideCount(folder) == asides, "the store's own file was set aside");
    FuzzEnvironment::Require(SameValues(Take(*store), expected), "what was read or written is not read back");
    return 0;
}
