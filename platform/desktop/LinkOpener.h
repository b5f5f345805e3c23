// LinkOpener: how the desktop opens the links the game records. Only plain http and https addresses and
// file:// links to files inside the game's asset folder (its shipped privacy text) go out, to xdg-open,
// started directly (no shell) with the address as its one argument, so nothing in a link can be read as
// a command, and no link can open a file the game does not ship.
#pragma once

#include <string>
#include <vector>

namespace Desktop {

class LinkOpener {
public:
    // Installs Open as the application's link opener.
    static void Install();
    static void Open(const std::string& url);
    // The program and arguments Open would start; empty for a link it refuses.
    [[nodiscard]] static std::vector<std::string> CommandFor(const std::string& url);
};

} // namespace Desktop
