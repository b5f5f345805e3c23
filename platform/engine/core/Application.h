// Application settings and signals: package identifier, frame-rate target, screen sleep, opened links,
// and the pause, focus and quit signals the platform sends.
#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

class Application {
public:
    [[nodiscard]] static const std::string& Identifier();
    static void SetIdentifier(std::string id);

    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    [[nodiscard]] static int SleepTimeoutSetting();
    static void SetSleepTimeout(int value);

    // Links are recorded; the front end's opener gets the openable ones (the desktop hands them to the
    // user's browser).
    static void OpenURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
    // A plain http or https address.
    [[nodiscard]] static bool IsWebLink(const std::string& url);
    // A link safe to hand to the system: a web link, or a file:// link to a file of the game's own
    // assets (Assets::IsAssetFileLink), such as the shipped privacy text.
    [[nodiscard]] static bool IsOpenableLink(const std::string& url);

    // Set by the front end: how a recorded link is really opened.
    using LinkOpener = void (*)(const std::string& url);
    static void SetLinkOpener(LinkOpener opener);

    [[nodiscard]] static bool IsEditor();
    [[nodiscard]] static bool IsPlaying() { return true; }

    // Platform signals, routed to the current runtime.
    static void Pause(bool paused);
    static void Focus(bool focused);
    static void Quit();
    [[nodiscard]] static bool QuitRequested();
    static void ResetQuitRequest();
};

} // namespace Engine
