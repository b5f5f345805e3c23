// Links go to xdg-open as one argument, and only web links and the game's own files go at all.
#include "desktop/LinkOpener.h"

#include "engine/data/Assets.h"

#include <gtest/gtest.h>

using Desktop::LinkOpener;

namespace {

TEST(LinkOpenerTest, AWebLinkIsOneArgumentEvenWithShellCharacters) {
    const std::string url = "https://example.com/page?a=1;touch${IFS}/tmp/x&b=$(id)|sh";
    EXPECT_EQ(LinkOpener::CommandFor(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(LinkOpenerTest, OtherSchemesAreRefused) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-https://x", "",
                            "market://details?id=1", "https://a b"})
        EXPECT_TRUE(LinkOpener::CommandFor(url).empty()) << url;
}

TEST(LinkOpenerTest, TheGamesOwnPrivacyTextGoesOutAsAFileLink) {
    const std::optional<std::string> link = Engine::Assets::FileLink("Privacy/PrivacyPolicy.html");
    ASSERT_TRUE(link);
    EXPECT_EQ(LinkOpener::CommandFor(*link), (std::vector<std::string>{"xdg-open", *link}));
}

} // namespace
