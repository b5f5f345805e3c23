// Where the user's data folder is, in order of precedence, and that it exists after resolving.
#include "engine/data/DataFolder.h"

#include "engine/core/Log.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace Engine;

namespace {

// Sets or clears an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
public:
    // Keeps the name pointer without copying the text, so the name must outlive this object;
    // string literals do. Passing nullopt removes the variable instead of giving it a value.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind with a value.
    ~ScopedEnvironment() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    // A copy would restore the same variable a second time, possibly over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, ResolvesInOrderOfPrecedenceAndCreatesTheFolder) {
    Log::SetEcho(false);
    EngineTest::ScratchFolder scratch;
    const std::string root = scratch.Path().string();
    struct Row {
        const char* name;
        std::optional<std::string> override, dataDir, xdg, home;
        std::string expected;
    };
    // Going down the first three rows, the winning source is taken away so that the next one
    // shows. The argument and the data variable name the folder itself, while the XDG and home
    // locations get a subfolder appended.
    const Row rows[] = {
        {"argument first", root + "/arg", root + "/env", root + "/xdg", root + "/home", root + "/arg"},
        {"then environment", std::nullopt, root + "/env", root + "/xdg", root + "/home", root + "/env"},
        {"then XDG", std::nullopt, std::nullopt, root + "/xdg", root + "/home", root + "/xdg/cabinora"},
        {"relative XDG ignored", std::nullopt, std::nullopt, "relative", root + "/home",
         root + "/home/.local/share/cabinora"},
        {"empty values ignored", std::nullopt, "", "", root + "/home", root + "/home/.local/share/cabinora"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The guards live for one pass of the loop and must be set before Resolve, which reads the
        // environment.
        ScopedEnvironment dataDir("CABINORA_DATA_DIR", row.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", row.xdg);
        ScopedEnvironment home("HOME", row.home);
        std::optional<std::filesystem::path> override;
        if (row.override)
            override = *row.override;
        const auto folder = DataFolder::Resolve(override);
        EXPECT_EQ(folder, std::filesystem::path(row.expected));
        // The home location is several levels deep, so the folders in between must exist too. The
        // last two rows share it, so the final one also covers a folder that is already there.
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

TEST(DataFolderTest, ReadsTheOptionFromProgramArguments) {
    struct Row {
        const char* name;
        std::vector<const char*> argv;
        std::optional<std::filesystem::path> expected;
    };
    // In the last row the option ends the list, which must give no value instead of a read past
    // the end.
    const Row rows[] = {
        {"separate value", {"cabinora", "--headless", "--data-dir", "/tmp/p1"}, "/tmp/p1"},
        {"joined value", {"cabinora", "--data-dir=/tmp/p2", "--headless"}, "/tmp/p2"},
        {"absent", {"cabinora", "--headless"}, std::nullopt},
        {"missing value", {"cabinora", "--data-dir"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // These vectors carry no closing null pointer as a real argv does, so the count is the
        // only bound.
        EXPECT_EQ(DataFolder::FromArguments(static_cast<int>(row.argv.size()), row.argv.data()),
                  row.expected);
    }
}

} // namespace
