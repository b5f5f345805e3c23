/*
 * Sends each log line through Write, which builds one entry and hands it to stderr, the sink and
 * the capture list in that order. The switches, the sink and the captured lines live in one shared
 * state, which Contains and Count search afterwards.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
struct LogState {
    // Recursive because Write calls the sink while holding the lock, and a sink that logs enters
    // Write again on the same thread.
    std::recursive_mutex mutex; // lines may come from an SDK's worker thread
    bool enabled = true;
    bool insideEditor = false;
    bool echo = true;
    std::vector<LogEntry> captured;
    std::function<void(const LogEntry&)> sink;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

const char* LevelText(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}
} // namespace

void Log::Info(std::string_view text, const Object* context) {
    Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Tested before the entry is built, so a silenced line reaches neither the sink nor the
    // capture list.
    if (!s.enabled)
        return;
    // Text and context name are copied, so the entry stays valid after the caller's string or
    // object is gone.
    LogEntry entry{level, std::string(text), context ? context->Name() : std::string()};
    // Echo governs stderr alone; with it off, the sink and the capture list still get the line.
    if (s.echo) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelText(level), entry.text.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelText(level), entry.text.c_str(),
                         entry.context.c_str());
    }
    if (s.sink)
        s.sink(entry);
    // Moved only after the sink has read it. When the list reaches 100001 lines the oldest 50000
    // go, leaving 50001.
    s.captured.push_back(std::move(entry));
    // Long runs must not grow without bound; tests read far fewer lines than this.
    if (s.captured.size() > 100000)
        s.captured.erase(s.captured.begin(), s.captured.begin() + 50000);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::Enabled() {
    return State().enabled;
}
void Log::SetInsideEditor(bool inside) {
    State().insideEditor = inside;
}
bool Log::InsideEditor() {
    return State().insideEditor;
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}
// This is the live list, not a copy: a later write can invalidate references and iterators into
// it.
const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}
void Log::ClearCaptured() {
    State().captured.clear();
}

// Matches one exact level, so an Error line is not found when asking for Warning; Count ignores
// the level.
bool Log::Contains(std::string_view fragment, LogLevel level) {
    for (const auto& e : State().captured)
        if (e.level == level && e.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& e : State().captured)
        if (e.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

void Log::SetSink(std::function<void(const LogEntry&)> sink) {
    State().sink = std::move(sink);
}

} // namespace Engine
