// Data assets: JSON records under the asset root, loaded by path or by folder and cached, so every
// caller asking for "SeatBlocks/Single_Blue.json" as the same type holds the same object until
// ClearCache. Objects are shared and writable, as the game's data assets are: a change made through
// one holder is seen by all (nothing is written back to the file).
//
// A record type may declare a check that runs after reading:
//     static std::optional<Engine::AssetIssue> Validate(const T& asset);
// A file that cannot be read, does not parse as T, or fails that check is skipped: Load returns null,
// LoadAll leaves it out, and one error line names the file and the member. The outcome is cached too,
// so a broken file is reported once.
//
// Paths are relative to the root with '/' separators; ".json" is added when missing. LoadAll lists the
// folder's own *.json files (not its subfolders) in byte order of their names.
#pragma once

#include "engine/data/AssetIssue.h"
#include "engine/data/Json.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

template <class T>
concept ValidatedAsset = requires(const T& asset) {
    { T::Validate(asset) } -> std::convertible_to<std::optional<AssetIssue>>;
};

class Assets {
public:
    // Also clears the cache. The default root is the build's asset folder when the engine is compiled
    // with CABINORA_ASSETS_DIR, else "assets" under the working directory.
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static const std::filesystem::path& Root();
    static void ClearCache();

    // A link to a file shipped under the asset root, for a document the platform opens on its own
    // ("Privacy/PrivacyPolicy.html"): a file:// URL of its absolute path, percent-encoded; nothing (and
    // an error) when the path leaves the root or names no regular file.
    [[nodiscard]] static std::optional<std::string> FileLink(std::string_view path);
    // Whether a link is a file:// URL of a regular file inside the asset root, which is the only kind of
    // local file the game hands to the system to open: a link elsewhere, with "..", with characters
    // that need encoding left raw, or to a missing file is not.
    [[nodiscard]] static bool IsAssetFileLink(const std::string& url);

    // "Levels/" -> {"Levels/Level_01.json", ...}; empty (and a warning) when the folder is missing.
    [[nodiscard]] static std::vector<std::string> List(std::string_view folder);

    template <class T> [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        std::optional<std::string> key = Normalise(path);
        if (!key)
            return nullptr;
        const std::type_index type(typeid(T));
        if (const std::shared_ptr<void>* cached = Find(type, *key))
            return std::static_pointer_cast<T>(*cached);
        if (!BeginLoad(type, *key))
            return nullptr;
        std::shared_ptr<T> asset = Read<T>(*key);
        EndLoad(type, *key, asset);
        return asset;
    }

    template <class T> [[nodiscard]] static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder))
            if (std::shared_ptr<T> asset = Load<T>(path))
                assets.push_back(std::move(asset));
        return assets;
    }

private:
    template <class T> static std::shared_ptr<T> Read(const std::string& key) {
        std::optional<std::string> text = ReadText(key);
        if (!text)
            return nullptr;
        JsonResult<T> parsed = Json::TryFromText<T>(*text);
        if (!parsed) {
            Skip(key, parsed.Error().what());
            return nullptr;
        }
        auto asset = std::make_shared<T>(std::move(parsed).Value());
        if constexpr (ValidatedAsset<T>) {
            if (std::optional<AssetIssue> issue = T::Validate(*asset)) {
                Skip(key, issue->member.empty() ? issue->message : issue->member + ": " + issue->message);
                return nullptr;
            }
        }
        return asset;
    }

    // Cleans a caller's path into the cache key; logs and returns nothing for one leaving the root.
    static std::optional<std::string> Normalise(std::string_view path);
    static std::optional<std::string> ReadText(const std::string& key);
    static void Skip(const std::string& key, std::string_view reason);
    static const std::shared_ptr<void>* Find(std::type_index type, const std::string& key);
    // False (and an error) when the asset is already being loaded further up the stack: a cycle of
    // validation hooks loading each other.
    static bool BeginLoad(std::type_index type, const std::string& key);
    static void EndLoad(std::type_index type, const std::string& key, std::shared_ptr<void> asset);
};

} // namespace Engine
