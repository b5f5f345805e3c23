// The asset cache, path rules and file reading behind Assets::Load and LoadAll.
#include "engine/data/Assets.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path DefaultRoot() {
#ifdef CABINORA_ASSETS_DIR
    return fs::path(CABINORA_ASSETS_DIR);
#else
    return fs::path("assets");
#endif
}

using CacheKey = std::pair<std::type_index, std::string>;

// Process-wide state behind the static functions of Assets. Cache keys pair the record type with
// the cleaned path because entries are held as shared_ptr<void>: Load casts one back to T, which
// is sound only when it was stored as that same T. One file read as two types therefore gives two
// separate objects.
struct AssetState {
    fs::path root = DefaultRoot();
    std::map<CacheKey, std::shared_ptr<void>> cache; // a null entry remembers a skipped file
    // Holds a key from BeginLoad until the matching EndLoad, so a nested Load of the same type and
    // path can be recognised as a cycle.
    std::set<CacheKey> loading;
};

// A function-local static is built on first use, so the state is ready even when another file's
// static initialiser loads an asset.
AssetState& State() {
    static AssetState state;
    return state;
}

// Splits on '/' or '\', dropping empty and "." parts; nothing when a part is "..".
std::optional<std::vector<std::string>> Parts(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    // Closes the current part, and returns false only for "..". Doubled, leading and trailing
    // separators yield empty parts, which are dropped: "./Levels//A" becomes {"Levels", "A"}.
    auto flush = [&]() -> bool {
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush())
                return std::nullopt;
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is flushed here; without this the file name
    // would be lost and a trailing ".." would go unnoticed.
    if (!flush())
        return std::nullopt;
    return parts;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty())
            text += '/';
        text += part;
    }
    return text;
}

} // namespace

void Assets::SetRoot(fs::path root) {
    // Cache keys are relative to the root, so the cache must go with the old root; otherwise a
    // path loaded before the change would still return the old folder's object.
    State().root = std::move(root);
    ClearCache();
}

const fs::path& Assets::Root() {
    return State().root;
}

void Assets::ClearCache() {
    // Objects already handed out stay alive with their holders; only the sharing ends.
    State().cache.clear();
}

// Gives different spellings of a path one cache key: "./SeatBlocks\Single_Blue" and
// "SeatBlocks/Single_Blue.json" both become "SeatBlocks/Single_Blue.json". A path with no parts
// left is refused, since it would name the root itself.
std::optional<std::string> Assets::Normalise(std::string_view path) {
    auto parts = Parts(path);
    if (!parts || parts->empty()) {
        Log::Error("Asset path '" + std::string(path) + "' is not a path inside the asset folder");
        return std::nullopt;
    }
    std::string key = Join(*parts);
    if (!key.ends_with(".json"))
        key += ".json";
    return key;
}

namespace {

constexpr std::string_view FileScheme = "file://";

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes of
// non-ASCII text can be as plain char. '/' counts as unreserved so that path separators stay
// readable in the link. PercentEncode and PercentDecode share this test, so what one leaves raw
// the other accepts.
bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
}

// Works byte by byte, high half first: a space (0x20) becomes "%20", and a UTF-8 character gets
// one escape for each of its bytes.
std::string PercentEncode(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

int HexDigit(char h) {
    if (h >= '0' && h <= '9')
        return h - '0';
    if (h >= 'A' && h <= 'F')
        return h - 'A' + 10;
    if (h >= 'a' && h <= 'f')
        return h - 'a' + 10;
    return -1;
}

// Nothing when the text holds a character that should have been encoded, or a broken escape.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both digits must exist: in "%4" i is 0 and the size 2, so the escape is refused,
            // while "%41" has size 3 and passes.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            const int decoded = high * 16 + low;
            // A digit of -1 marks a character that is not hexadecimal. Control characters are
            // refused even when escaped, so "%00" cannot put a terminator into the path.
            if (high < 0 || low < 0 || decoded < 0x20 || decoded == 0x7f)
                return std::nullopt;
            out += static_cast<char>(decoded);
            i += 2;
        } else if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The canonical path of a regular file that lies inside the canonical asset root; nothing otherwise.
std::optional<fs::path> FileInsideRoot(const fs::path& file) {
    std::error_code ec;
    // Both paths are made canonical first, which resolves symbolic links; a link inside the root
    // that points elsewhere is judged by its target.
    const fs::path root = fs::canonical(Assets::Root(), ec);
    if (ec)
        return std::nullopt;
    const fs::path found = fs::canonical(file, ec);
    if (ec || !fs::is_regular_file(found, ec) || ec)
        return std::nullopt;
    // Compares whole path components, not characters, so with root "/a/assets" the file
    // "/a/assets2/x" does not match. The root must be used up and at least one component must
    // remain in the found path.
    const auto [rootEnd, foundAt] = std::mismatch(root.begin(), root.end(), found.begin(), found.end());
    if (rootEnd != root.end() || foundAt == found.end())
        return std::nullopt;
    return found;
}

} // namespace

std::optional<std::string> Assets::FileLink(std::string_view path) {
    const auto parts = Parts(path);
    const std::optional<fs::path> file =
        parts && !parts->empty() ? FileInsideRoot(Root() / Join(*parts)) : std::nullopt;
    if (!file) {
        Log::Error("Asset link '" + std::string(path) + "' names no file inside the asset folder");
        return std::nullopt;
    }
    return std::string(FileScheme) + PercentEncode(file->generic_string());
}

bool Assets::IsAssetFileLink(const std::string& url) {
    if (!url.starts_with(FileScheme))
        return false;
    const std::optional<std::string> path = PercentDecode(std::string_view(url).substr(FileScheme.size()));
    if (!path || path->empty() || path->front() != '/')
        return false;
    // ".." is refused outright, even where it would resolve back inside.
    for (const fs::path& part : fs::path(*path))
        if (part == "..")
            return false;
    return FileInsideRoot(*path).has_value();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    auto parts = Parts(folder);
    if (!parts) {
        Log::Error("Asset folder '" + std::string(folder) + "' is not a folder inside the asset folder");
        return {};
    }
    // The prefix turns bare file names into paths relative to the root, which LoadAll can pass
    // straight to Load. For the root itself it stays empty, as "/" alone would be wrong.
    const std::string prefix = parts->empty() ? std::string() : Join(*parts) + "/";
    const fs::path directory = Root() / Join(*parts);
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        Log::Warning("Asset folder '" + directory.string() + "' not found");
        return {};
    }
    std::vector<std::string> names;
    // The error_code forms keep a failing directory read from throwing; the loop stops at the
    // error and the names gathered so far are still returned.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            names.push_back(it->path().filename().string());
    }
    if (ec)
        Log::Error("Asset folder '" + directory.string() + "' could not be listed (" + ec.message() + ")");
    std::sort(names.begin(), names.end());
    for (auto& name : names)
        name = prefix + name;
    return names;
}

std::optional<std::string> Assets::ReadText(const std::string& key) {
    const fs::path file = Root() / key;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Skip(key, "file not found under '" + Root().string() + "'");
        return std::nullopt;
    }
    // Checked before reading so an oversized file is never loaded whole.
    const auto size = fs::file_size(file, ec);
    if (!ec && size > Json::MaxTextBytes) {
        Skip(key, "file of " + std::to_string(size) + " bytes is over the limit of " +
                      std::to_string(Json::MaxTextBytes));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Also catches a failed size query above, whose ec skipped the limit check.
    if (ec || !in) {
        Skip(key, "file could not be read");
        return std::nullopt;
    }
    return std::move(text).str();
}

void Assets::Skip(const std::string& key, std::string_view reason) {
    Log::Error("Asset '" + key + "' skipped: " + std::string(reason));
}

// Two kinds of null matter here: a null pointer means the key was never loaded, while a pointer to
// a null shared_ptr means it was tried and skipped. The pointer leads into the cache, so it is
// valid only until the entry is cleared; Load copies from it at once.
const std::shared_ptr<void>* Assets::Find(std::type_index type, const std::string& key) {
    auto& cache = State().cache;
    auto it = cache.find(CacheKey(type, key));
    return it == cache.end() ? nullptr : &it->second;
}

bool Assets::BeginLoad(std::type_index type, const std::string& key) {
    if (!State().loading.insert(CacheKey(type, key)).second) {
        Log::Error("Asset '" + key + "' refers back to itself while loading; the reference reads as empty");
        return false;
    }
    return true;
}

// Must follow each successful BeginLoad, or later loads of the key would be reported as cycles. A
// null asset is stored too, which is what makes a failed load final until ClearCache.
void Assets::EndLoad(std::type_index type, const std::string& key, std::shared_ptr<void> asset) {
    State().loading.erase(CacheKey(type, key));
    State().cache[CacheKey(type, key)] = std::move(asset);
}

} // namespace Engine
