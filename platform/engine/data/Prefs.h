// The static face of the key-value store that game code calls (Prefs::GetInt("Coins", 0) ...). Calls go
// to the installed store; with none installed they go to a store in memory, and a warning says so once.
// The runtime calls CommitPending at the end of each frame and Save at pause and quit, and uninstalls
// the store before exit so the last commit runs while logging still works.
#pragma once

#include "engine/data/KeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
public:
    // Commits and drops the previous store (and the memory stand-in) before taking the new one.
    static void Install(std::unique_ptr<KeyValueStore> store);
    // Hands the installed store back after committing it; null when none was installed.
    static std::unique_ptr<KeyValueStore> Uninstall();
    // The installed store, or null.
    [[nodiscard]] static KeyValueStore* Current();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static void CommitPending();

private:
    static KeyValueStore& Store();
};

} // namespace Engine
