// The fuzz targets' shared engine, scratch folder and failure report.
#include "fuzz/FuzzEnvironment.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/util/Random.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path& ScratchToRemove() {
    static fs::path path;
    return path;
}

void RemoveScratch() {
    std::error_code ec;
    if (!ScratchToRemove().empty())
        fs::remove_all(ScratchToRemove(), ec);
}

} // namespace

FuzzEnvironment& FuzzEnvironment::Get() {
    // Never destroyed: the fuzzer leaves through exit(), and the engine's objects must outlive every
    // static that might still touch them.
    static FuzzEnvironment* environment = new FuzzEnvironment();
    return *environment;
}

FuzzEnvironment::FuzzEnvironment() {
    Engine::Log::SetEcho(false);
    Engine::Log::SetEnabled(true);
    Engine::Random::Seed(20260607u);
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    // Takes the shared-memory folder if it exists and is writable, otherwise the system's
    // temporary folder. The process id in the name keeps fuzzers running side by side apart.
    const fs::path base =
        fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path(ec);
    _scratch = base / ("cabinora-fuzz-" + std::to_string(::getpid()));
    // A process that aborted leaves its folder behind, and a later one may be given the same id,
    // so start empty.
    fs::remove_all(_scratch, ec);
    fs::create_directories(_scratch, ec);
    // This first call constructs the static path before the handler is registered. Exit work runs
    // in reverse order, so RemoveScratch still finds the path alive.
    ScratchToRemove() = _scratch;
    std::atexit(RemoveScratch);
}

// Drops the log lines of earlier inputs, so that Fail prints those captured since this call.
void FuzzEnvironment::BeginInput() {
    Engine::Log::ClearCaptured();
}

Engine::Runtime& FuzzEnvironment::Runtime() {
    if (!_runtime) {
        // Preferences go to memory and are installed before the engine is constructed. Both happen
        // once, on the first call, so they carry over from one input to the next.
        Engine::Prefs::Install(Engine::KeyValueStore::OpenInMemory());
        Engine::Runtime::Options options;
        options.virtualClock = true;
        _runtime = new Engine::Runtime(options);
    }
    return *_runtime;
}

void FuzzEnvironment::ClearScratch() const {
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and nothing is removed. The
    // folder itself stays.
    for (const auto& entry : fs::directory_iterator(_scratch, ec))
        fs::remove_all(entry.path(), ec);
}

void FuzzEnvironment::WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FuzzEnvironment::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzEnvironment::Fail(std::string_view what) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    for (const Engine::LogEntry& entry : Engine::Log::Captured())
        std::fprintf(stderr, "  log: %s\n", entry.text.c_str());
    std::fflush(stderr);
    // Abort skips the atexit handlers, so the scratch folder stays on disk after a failure.
    std::abort();
}
