/*
 * Holds application-wide settings and requests in one static object that is independent of any
 * runtime. Frame rate, sleep timeout and the quit request are only stored here for other code to
 * read. Pause and Focus go to the current runtime and do nothing when there is none. OpenURL
 * records each link, then passes it to the installed opener if it is a web link or an asset file
 * link.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Assets.h"

#include <cctype>

namespace Engine {

namespace {
struct AppState {
    std::string identifier = "com.korvane.cabinora";
    int targetFrameRate = -1;
    int sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
    std::vector<std::string> urls;
    // While this is null, links are recorded but not opened.
    Application::LinkOpener opener = nullptr;
    bool quitRequested = false;
};

AppState& State() {
    static AppState s;
    return s;
}
} // namespace

const std::string& Application::Identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string id) {
    State().identifier = std::move(id);
}
int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
int Application::SleepTimeoutSetting() {
    return State().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
    State().sleepTimeout = value;
}

bool Application::IsWebLink(const std::string& url) {
    auto starts = [&](const char* prefix) {
        std::size_t n = 0;
        for (; prefix[n]; ++n)
            if (n >= url.size() || std::tolower(static_cast<unsigned char>(url[n])) != prefix[n])
                return false;
        return url.size() > n;
    };
    if (!starts("http://") && !starts("https://"))
        return false;
    // Read as unsigned char so that bytes from 0x80 up, as in UTF-8 text, are not negative and
    // pass the test; 0x20, the space, is refused.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f)
            return false; // no spaces or control characters
    return true;
}

bool Application::IsOpenableLink(const std::string& url) {
    return IsWebLink(url) || Assets::IsAssetFileLink(url);
}

void Application::OpenURL(const std::string& url) {
    // Recorded before the checks, so OpenedUrls also lists links that were refused or had no
    // opener.
    State().urls.push_back(url);
    if (State().opener) {
        if (IsOpenableLink(url))
            State().opener(url);
        else
            Log::Warning("Not opening a link that is neither an http or https address nor a file of the "
                         "game's assets: " +
                         url);
    }
}

const std::vector<std::string>& Application::OpenedUrls() {
    return State().urls;
}
void Application::ClearOpenedUrls() {
    State().urls.clear();
}
void Application::SetLinkOpener(LinkOpener opener) {
    State().opener = opener;
}
bool Application::IsEditor() {
    return Log::InsideEditor();
}

void Application::Pause(bool paused) {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->SetPaused(paused);
}

void Application::Focus(bool focused) {
    if (Runtime* rt = Runtime::TryCurrent())
        rt->SetFocus(focused);
}

void Application::Quit() {
    // Only raises a flag, which stays up until ResetQuitRequest; nothing is shut down here.
    State().quitRequested = true;
}
bool Application::QuitRequested() {
    return State().quitRequested;
}
void Application::ResetQuitRequest() {
    State().quitRequested = false;
}

} // namespace Engine
