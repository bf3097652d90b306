/*
 * Checks that a capture holds only what is logged while it lives, and that captures nest: "second"
 * reaches both the inner and outer one, while "before" reaches neither.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine::log {

TEST(LogCapture, SeesMessagesOfItsOwnLifeByLevel) {
    Error("before");
    Capture outer;
    Error("first");
    {
        Capture inner;
        Warning("second");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    Info("third");
    EXPECT_EQ(outer.Errors(), std::vector<std::string>{"first"});
    EXPECT_EQ(outer.Warnings(), std::vector<std::string>{"second"});
    EXPECT_TRUE(outer.Contains(Level::Info, "thi"));
    EXPECT_FALSE(outer.Contains(Level::Error, "before"));
}

}  // namespace engine::log
