// Engine log: info, warning and error lines with an optional context object.
// A global switch silences everything; a capture sink lets tests read what was written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context; // name of the context object, empty when none
};

class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // The engine-wide switch: while off, nothing is written or captured.
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool Enabled();

    // True only when the game was started with --editor; components gate their trace lines on it.
    static void SetInsideEditor(bool inside);
    [[nodiscard]] static bool InsideEditor();

    // Lines go to stderr unless echo is switched off (tests keep it off to stay quiet).
    static void SetEcho(bool echo);

    // Capture: every written line is also kept until Clear.
    [[nodiscard]] static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    [[nodiscard]] static bool Contains(std::string_view fragment, LogLevel level);
    [[nodiscard]] static int Count(std::string_view fragment);

    // An extra sink (the desktop console, a file). Returns nothing; replacing it with {} removes it.
    static void SetSink(std::function<void(const LogEntry&)> sink);
};

} // namespace Engine
