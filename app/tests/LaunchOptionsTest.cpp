// The real executable's command line: numbers out of range are refused with the option named rather
// than narrowed, and the data folder given is where the game looks for its files even when the store
// cannot be opened there.
#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string output; // stdout and stderr together
};

Outcome RunCabinora(std::vector<std::string> args, const std::filesystem::path& outputFile) {
    args.insert(args.begin(), CABINORA_EXE);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Outcome outcome;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            outcome.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.output = EngineTest::ScratchFolder::Read(outputFile);
    return outcome;
}

class LaunchOptionsTest : public ::testing::Test {
protected:
    EngineTest::ScratchFolder folder;
};

TEST_F(LaunchOptionsTest, NumbersOutOfRangeAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // 2147483648 once ran no frame at all and 99999999999 ran 1.2 billion: both were narrowed to int.
    const Case cases[] = {
        {{"--headless", "--frames", "2147483648"}, "--frames takes a whole number from 0 to 2147483647"},
        {{"--headless", "--frames", "99999999999"}, "--frames takes a whole number"},
        {{"--headless", "--frames", "-1"}, "--frames takes a whole number"},
        {{"--benchmark-frames", "2147483648"}, "--benchmark-frames takes a whole number"},
        {{"--headless", "--level", "1000001"}, "--level takes a level number from 1 to 1000000"},
        {{"--screenshot", "x.png", "--size", "99999999999x960"}, "--size takes WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "540x"}, "--size takes WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunCabinora(c.args, folder / "output.txt");
        EXPECT_EQ(outcome.status, 2) << c.args.back();
        EXPECT_NE(outcome.output.find(c.said), std::string::npos) << c.args.back() << ":\n" << outcome.output;
    }
}

TEST_F(LaunchOptionsTest, TheRemoteDocumentIsReadFromTheDataFolderGivenWhenTheStoreFallsBackToMemory) {
    const std::filesystem::path data = folder / "data";
    // A folder where the store's file should be: the store cannot open it and keeps keys in memory.
    std::filesystem::create_directories(data / "prefs.sqlite");
    folder.Write("data/remote_config.json", R"({"Game_Data": {"interstitialsEnabled": true}})");
    const Outcome outcome =
        RunCabinora({"--headless", "--frames", "600", "--data-dir", data.string()}, folder / "output.txt");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("keys are kept in memory only"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("remote document"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Remote data loaded"), std::string::npos) << outcome.output;
}

} // namespace
