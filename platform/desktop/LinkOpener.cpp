// posix_spawnp of xdg-open; the child is reaped without blocking the frame.
#include "desktop/LinkOpener.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

// Hands links to xdg-open in a child process and returns without waiting for it. Install registers
// Open with the application; Open takes its command from CommandFor, starts it and stores the
// process id in Children. Reap runs at the start of each Open and collects the children that have
// ended since.
extern char** environ;

namespace Desktop {

namespace {

// Children that have not been waited for yet; collected each time a link opens.
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

void Reap() {
    auto& children = Children();
    // WNOHANG makes waitpid return 0 while the child still runs, and that one is kept. A pid means
    // it was collected and -1 that the wait failed, so both drop out.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

void LinkOpener::Install() {
    Engine::Application::SetLinkOpener(&LinkOpener::Open);
}

std::vector<std::string> LinkOpener::CommandFor(const std::string& url) {
    if (!Engine::Application::IsOpenableLink(url))
        return {};
    return {"xdg-open", url};
}

void LinkOpener::Open(const std::string& url) {
    Reap();
    std::vector<std::string> command = CommandFor(url);
    if (command.empty()) {
        Engine::Log::Warning("Link not opened (only http and https links and the game's own files are): " +
                             url);
        return;
    }
    // These pointers lead into the strings of command, so command must stay unchanged until the
    // spawn call returns.
    std::vector<char*> argv;
    for (std::string& part : command)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
        Engine::Log::Warning("Could not start xdg-open for " + url + ": " + std::strerror(rc));
        return;
    }
    Children().push_back(pid);
}

} // namespace Desktop
