// The source tree's layout rules, checked rather than described: a module includes only the modules
// below it (game -> toolkit -> services -> engine, with the desktop front end beside the services), every
// include names its module from the root, and no folder of the toolkit or the game holds a space or "&".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Which modules a module may include, itself among them. app, demos, tests, tools, bench and fuzz sit above
// every module and may include anything, so their files are not checked.
const std::map<std::string, std::set<std::string>>& Allowed() {
    // Violations looks up a file's module here and compares each quoted include with that row; a
    // module without a row is not checked at all. The tree test feeds it every source file under
    // the five listed modules, while the rule test feeds it made-up lines. A new module that
    // should be held to the layout needs a row here, an entry in KnownModules and its folder in
    // the tree test's list.
    static const std::map<std::string, std::set<std::string>> allowed{
        {"engine", {"engine"}},
        {"services", {"services", "engine"}},
        {"desktop", {"desktop", "engine", "services"}},
        {"toolkit", {"toolkit", "engine", "services"}},
        {"game", {"game", "engine", "services", "toolkit"}},
    };
    return allowed;
}

const std::set<std::string>& KnownModules() {
    // Holds more names than the table above, so that including an upper module is reported as
    // pointing upwards and not as an unknown name. A game file including "tests/X.h" gets the
    // first kind of message.
    static const std::set<std::string> known{"engine", "services", "desktop", "toolkit", "game", "app",
                                             "tests",  "tools",    "bench",   "demos",   "fuzz"};
    return known;
}

// The module of a path relative to the repository root ("platform/engine/core/Log.h" is engine).
std::string ModuleOfFile(const std::string& path) {
    const std::string platform = "platform/";
    // Searching backwards from position 0 can match only at the very start, so a "platform/"
    // further along the path is left alone. "toolkit/shared/ui/A.h" has no such prefix and gives
    // toolkit.
    std::string rest = path.rfind(platform, 0) == 0 ? path.substr(platform.size()) : path;
    return rest.substr(0, rest.find('/'));
}

// Every quoted include of a source text that breaks a rule, as "file:line: reason".
std::vector<std::string> Violations(const std::string& path, const std::string& text) {
    std::vector<std::string> found;
    const std::string module = ModuleOfFile(path);
    const auto allowed = Allowed().find(module);
    // "app/main.cpp" gives app, which has no row, so its includes are left unread.
    if (allowed == Allowed().end())
        return found;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so reported numbers match the file, starting at 1.
        ++number;
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 1, "#") != 0)
            continue;
        // The preprocessor allows blanks before and after the hash, so "  #  include" has to be
        // recognised too.
        const auto directive = line.find_first_not_of(" \t", start + 1);
        if (directive == std::string::npos || line.compare(directive, 7, "include") != 0)
            continue;
        const auto open = line.find('"', directive);
        if (open == std::string::npos)
            continue; // <...>: a library's header
        const auto close = line.find('"', open + 1);
        const std::string target = line.substr(open + 1, close - open - 1);
        const std::string where = path + ":" + std::to_string(number) + ": ";
        const std::string included = target.substr(0, target.find('/'));
        // The name is checked before the direction. "GridManager.h" has no folder and
        // "Scripts/GridManager.h" starts with an unknown one, so neither can be placed above or
        // below the module.
        if (target.find('/') == std::string::npos || KnownModules().count(included) == 0) {
            found.push_back(where + "\"" + target + "\" does not name its module from the root");
        } else if (allowed->second.count(included) == 0) {
            found.push_back(where + module + " includes " + included + ", a module above it (\"" + target +
                            "\")");
        }
    }
    return found;
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp";
}

const fs::path& SourceRoot() {
    // The root comes from a macro that the build has to define as a string; without it this file
    // does not compile.
    static const fs::path root{CABINORA_SOURCE_DIR};
    return root;
}

TEST(SourceLayoutTest, RulesCatchWhatTheyShould) {
    struct Row {
        const char* name;
        const char* path;
        const char* line;
        bool breaks;
    };
    // The paths need not exist, because Violations works on the two strings alone. Each row is a
    // whole source text of one line.
    const Row rows[] = {
        {"engine into engine", "platform/engine/core/A.cpp", "#include \"engine/core/Log.h\"", false},
        {"engine into toolkit", "platform/engine/core/A.cpp", "#include \"toolkit/shared/ui/KvUIButton.h\"",
         true},
        {"services into desktop", "platform/services/ads/A.cpp", "#include \"desktop/Window.h\"", true},
        {"desktop into services", "platform/desktop/A.cpp", "#include \"services/ads/AdsService.h\"", false},
        {"toolkit into game", "toolkit/shared/ui/A.h", "#include \"game/scripts/grid/GridManager.h\"", true},
        {"game into toolkit", "game/scripts/grid/A.h",
         "  #  include \"toolkit/tools/singleton/KvSingleton.h\"", false},
        {"bare include", "game/scripts/grid/A.h", "#include \"GridManager.h\"", true},
        {"old folder name", "game/scenes/A.cpp", "#include \"Scripts/GridManager.h\"", true},
        {"library header", "platform/engine/core/A.cpp", "#include <glm/glm.hpp>", false},
        {"app may include anything", "app/main.cpp", "#include \"game/scenes/BootScene.h\"", false},
        {"tests may include anything", "tests/A.cpp", "#include \"tools/level_solver/LevelSolver.h\"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(!Violations(row.path, row.line).empty(), row.breaks) << row.name;
    // Fixes the exact wording and the line number of a report, which the rows above do not look
    // at.
    EXPECT_EQ(Violations("game/a.h", "#include \"Scripts/X.h\"\n").front(),
              "game/a.h:1: \"Scripts/X.h\" does not name its module from the root");
}

TEST(SourceLayoutTest, EveryIncludePointsDownAndNamesItsModule) {
    std::vector<std::string> found;
    int checked = 0;
    for (const char* top : {"platform/engine", "platform/services", "platform/desktop", "toolkit", "game"}) {
        const fs::path dir = SourceRoot() / top;
        // Stops the test when a folder is missing or renamed; the iterator below would otherwise
        // throw.
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !IsSource(entry.path()))
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The generic form uses forward slashes on every platform, which ModuleOfFile depends
            // on when it cuts the path.
            const std::string relative = fs::relative(entry.path(), SourceRoot()).generic_string();
            const auto v = Violations(relative, text.str());
            found.insert(found.end(), v.begin(), v.end());
            ++checked;
        }
    }
    // An empty walk would find no violations and pass without having checked anything.
    EXPECT_GT(checked, 0);
    // Joins all violations into one message, so a single run shows every line to change.
    std::string report;
    for (const std::string& line : found)
        report += line + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

// Looks at folders as well as files of any type. Paths are taken relative to the root, so a space
// in the place where the tree is checked out does not count.
TEST(SourceLayoutTest, ToolkitAndGamePathsHoldNoSpaceOrAmpersand) {
    std::vector<std::string> found;
    for (const char* top : {"toolkit", "game"}) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / top)) {
            const std::string relative = fs::relative(entry.path(), SourceRoot()).generic_string();
            if (relative.find_first_of(" &") != std::string::npos)
                found.push_back(relative);
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(found.begin(), found.end());
    std::string report;
    for (const std::string& p : found)
        report += p + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

} // namespace
