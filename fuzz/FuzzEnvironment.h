// What every fuzz target shares: a quiet engine with a store in memory and a runtime on the virtual
// clock (made once per process, on first use), a scratch folder for targets that need files, and the
// way a broken property stops the run so that the fuzzer keeps the input.
//
// Targets define LLVMFuzzerTestOneInput. Built with libFuzzer (./dev fuzz) the fuzzer drives them;
// built with the other presets they link ReplayDriver, which runs a corpus and a seeded run of
// mutations, so the suite replays every target without clang.
#pragma once

#include "engine/core/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class FuzzEnvironment {
public:
    [[nodiscard]] static FuzzEnvironment& Get();

    // Called at the start of each input: the log lines of the last input are dropped, so a long run
    // holds no more of them than one input wrote.
    void BeginInput();

    [[nodiscard]] Engine::Runtime& Runtime();

    // An empty folder of this process, on tmpfs when the machine has one; removed at exit.
    [[nodiscard]] const std::filesystem::path& Scratch() const { return _scratch; }
    // Empties the scratch folder.
    void ClearScratch() const;
    static void WriteFile(const std::filesystem::path& file, std::string_view bytes);
    [[nodiscard]] static std::string ReadFile(const std::filesystem::path& file);

    [[nodiscard]] static std::string_view Text(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

    // A property the input broke: printed, then the process aborts (the fuzzer's crash).
    [[noreturn]] static void Fail(std::string_view what);
    static void Require(bool holds, std::string_view what) {
        if (!holds)
            Fail(what);
    }

private:
    FuzzEnvironment();

    std::filesystem::path _scratch;
    Engine::Runtime* _runtime = nullptr; // made on first use and kept for the whole process
};
