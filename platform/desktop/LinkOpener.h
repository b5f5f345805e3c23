// LinkOpener: how the desktop opens the links the game records. Only plain http and https addresses go
// out, to xdg-open, started directly (no shell) with the address as its one argument, so nothing in a
// link can be read as a command.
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
