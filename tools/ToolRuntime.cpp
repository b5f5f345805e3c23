// The tools' engine set-up and level lookup.
#include "tools/ToolRuntime.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

// Brings the engine up for a command-line tool, takes it down again, and turns an argument into a
// level record. The preference store goes in before the runtime is built and comes out after it is
// destroyed, so the runtime never outlives it. A failed lookup prints its reason to standard error
// and returns null.
ToolRuntime::ToolRuntime(const std::string& assetRoot) {
    Engine::Log::SetEcho(false);
    if (!assetRoot.empty())
        Engine::Assets::SetRoot(assetRoot);
    Engine::Prefs::Install(Engine::KeyValueStore::OpenInMemory());
    Engine::Runtime::Options options;
    options.virtualClock = true;
    _runtime = std::make_unique<Engine::Runtime>(options);
}

ToolRuntime::~ToolRuntime() {
    // Left to the member's own destruction, the runtime would go only after this body, with the
    // store already uninstalled.
    _runtime.reset();
    Engine::Prefs::Uninstall();
    for (const Engine::LogEntry& entry : Engine::Log::Captured())
        if (entry.level == Engine::LogLevel::Error)
            std::cerr << "error: " << entry.text << '\n';
}

std::shared_ptr<CabinoraLevelDataSo> ToolRuntime::FindLevel(const std::string& numberOrFile) {
    int number = 0;
    const char* end = numberOrFile.data() + numberOrFile.size();
    // The whole text must parse as an int: "12" is an id, while "12.json" stops at the dot and is
    // a path. A number too large for int also counts as a path; a file named "12" needs "./12".
    if (auto [ptr, ec] = std::from_chars(numberOrFile.data(), end, number); ec == std::errc() && ptr == end) {
        for (auto& level : CabinoraLevelDataSo::LoadAll())
            if (level->Id() == number)
                return level;
        std::cerr << "no level record with id " << number << " in " << Engine::Assets::Root().string()
                  << "/Levels\n";
        return nullptr;
    }
    std::ifstream file(numberOrFile);
    if (!file) {
        std::cerr << "cannot read " << numberOrFile << '\n';
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = Engine::Json::TryFromText<CabinoraLevelDataSo>(text.str());
    if (!parsed) {
        std::cerr << numberOrFile << ": " << parsed.Error().what() << '\n';
        return nullptr;
    }
    auto level = std::make_shared<CabinoraLevelDataSo>(std::move(parsed).Value());
    if (auto issue = CabinoraLevelDataSo::Validate(*level)) {
        std::cerr << numberOrFile << ": " << issue->member << ": " << issue->message << '\n';
        return nullptr;
    }
    // Unlike a validation failure, these issues are only printed and the level is still returned.
    for (const Engine::AssetIssue& issue : level->CheckEntries())
        std::cerr << numberOrFile << ": " << issue.member << ": " << issue.message << '\n';
    return level;
}
