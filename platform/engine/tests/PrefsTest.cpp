// The static key-value face: routing to the installed store and the in-memory stand-in.
#include "engine/data/Prefs.h"

#include "engine/core/Log.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks the static Prefs calls in two states, with a store installed and with none. With a store,
// writes and deletes pass through to it and must still be there when the same file is opened
// again. Without one, keys live in memory until a real store is installed. Prefs is process-wide
// state, so the fixture uninstalls any store before and after each test and clears the captured
// log first, which keeps the message counts to one test.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
        (void)Prefs::Uninstall();
    }
    void TearDown() override { (void)Prefs::Uninstall(); }

    EngineTest::ScratchFolder _folder;
};

TEST_F(PrefsTest, CallsGoToTheInstalledStore) {
    const auto file = _folder / "prefs.sqlite";
    Prefs::Install(KeyValueStore::Open(file));
    Prefs::SetInt("Coins", 120);
    Prefs::SetFloat("Volume", 0.75f);
    Prefs::SetString("Sound", "True");
    EXPECT_EQ(Prefs::Current()->GetInt("Coins"), 120);
    EXPECT_TRUE(Prefs::Current()->HasPendingChanges());
    Prefs::CommitPending();
    EXPECT_FALSE(Prefs::Current()->HasPendingChanges());
    Prefs::DeleteKey("Volume");
    EXPECT_FALSE(Prefs::HasKey("Volume"));

    auto store = Prefs::Uninstall(); // commits the delete
    EXPECT_EQ(Prefs::Current(), nullptr);
    // Lets go of the first store before its file is opened again, so the values read below have to
    // come from disk.
    store.reset();
    Prefs::Install(KeyValueStore::Open(file));
    EXPECT_EQ(Prefs::GetInt("Coins"), 120);
    // The fallback -1 comes back only if the delete reached the file; otherwise the committed 0.75
    // would be read.
    EXPECT_EQ(Prefs::GetFloat("Volume", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("Sound"), "True");
    Prefs::DeleteAll();
    Prefs::Save();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_FALSE(Log::Contains("", LogLevel::Warning));
}

TEST_F(PrefsTest, WithoutAStoreKeysLiveInMemoryAndAWarningSaysSoOnce) {
    Prefs::SetInt("Hearts", 5);
    Prefs::SetString("Haptics", "False");
    EXPECT_EQ(Prefs::GetInt("Hearts"), 5);
    EXPECT_EQ(Prefs::GetString("Haptics"), "False");
    Prefs::CommitPending();
    Prefs::Save();
    // Six calls ran without a store, two writes, two reads, a commit and a save, yet the message
    // is logged once.
    EXPECT_EQ(Log::Count("no key-value store installed"), 1);

    // Installing a real store drops the stand-in's keys.
    Prefs::Install(KeyValueStore::OpenInMemory());
    EXPECT_FALSE(Prefs::HasKey("Hearts"));
}

} // namespace
