/*
 * Checks which addresses IsOpenableUrl lets through and what an opener does with one it refuses.
 * The first test runs a table straight through the predicate. The second goes through
 * RecordingUrlOpener, whose Opened() list holds accepted addresses, while the log capture counts
 * the errors.
 */
#include "engine/log/Log.h"
#include "engine/sdk/url/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::sdk;

TEST(UrlOpener, OnlyPlainWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string url;
        bool openable;
    };
    // A missing host, a host that starts with a dash, and a space or newline in the path are each
    // enough to refuse an https address. The last row is 2,120 plain characters, so only its
    // length can be the reason.
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.poppet.game", true},
        {"http://example.com", true},
        {"market://details?id=com.poppet.game", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/$(reboot)\"", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/\nnext", false},
        {"https://-oProxyCommand=x", false},
        {"https://example.com/" + std::string(2100, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(UrlOpener, ARefusedAddressIsLoggedAndNotRecorded) {
    RecordingUrlOpener opener;
    engine::log::Capture capture;
    EXPECT_FALSE(opener.OpenUrl("ftp://example.com"));
    EXPECT_TRUE(opener.OpenUrl("https://example.com/rate"));
    EXPECT_EQ(capture.Errors().size(), 1u);
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], "https://example.com/rate");
}

}  // namespace
