// Routing of the static key-value calls to the installed store.
#include "engine/data/Prefs.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Keeps one process-wide pair of stores and picks the target afresh on each static call: the
// installed store if there is one, otherwise a memory store made on first need. Install and
// Uninstall switch between them and discard the memory store, so values set before Install are not
// carried over.
struct PrefsState {
    std::unique_ptr<KeyValueStore> installed;
    std::unique_ptr<KeyValueStore> memory; // stand-in while nothing is installed
};

// Built on the first call, so static initialisers elsewhere can already use it.
PrefsState& State() {
    static PrefsState state;
    return state;
}
} // namespace

void Prefs::Install(std::unique_ptr<KeyValueStore> store) {
    PrefsState& s = State();
    if (s.installed)
        s.installed->Commit();
    // The assignment destroys the previous store, whose destructor commits whatever is still
    // pending.
    s.installed = std::move(store);
    s.memory.reset();
}

std::unique_ptr<KeyValueStore> Prefs::Uninstall() {
    PrefsState& s = State();
    if (s.installed)
        s.installed->Commit();
    s.memory.reset();
    // The move leaves the pointer null, so a later key call starts an empty memory store and warns
    // again.
    return std::move(s.installed);
}

KeyValueStore* Prefs::Current() {
    return State().installed.get();
}

// The reference holds only until the next Install or Uninstall.
KeyValueStore& Prefs::Store() {
    PrefsState& s = State();
    if (s.installed)
        return *s.installed;
    if (!s.memory) {
        Log::Warning("Prefs: no key-value store installed; keys are kept in memory only");
        s.memory = KeyValueStore::OpenInMemory();
    }
    return *s.memory;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
void Prefs::Save() {
    Store().Save();
}

// Bypasses Store(), which would create the memory store and log its warning.
void Prefs::CommitPending() {
    // Cheap when idle: no store, or nothing changed, touches nothing.
    if (KeyValueStore* store = State().installed.get())
        store->Commit();
}

} // namespace Engine
