/*
 * Exercises the culture registry and the current culture, both reached through static functions
 * and so shared between tests. Find ignores case and returns an optional, Register adds or
 * replaces by name, and SetCurrent changes what Current returns.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/text/CultureGuard.h"

namespace engine::text {
namespace {

TEST(Culture, BuiltInsAreRegisteredAndFoundWhateverTheCase) {
    const auto en = Culture::Find("EN-us");
    ASSERT_TRUE(en.has_value());
    EXPECT_EQ(en->name, "en-US");
    EXPECT_EQ(en->decimalSeparator, ".");
    EXPECT_EQ(en->groupSeparator, ",");

    const auto ru = Culture::Find("ru-RU");
    ASSERT_TRUE(ru.has_value());
    EXPECT_EQ(ru->decimalSeparator, ",");
    EXPECT_EQ(ru->groupSeparator, "\u00A0");

    // The empty name is a valid key: it finds the invariant culture, whereas an unknown name gives
    // no value.
    const auto invariant = Culture::Find("");
    ASSERT_TRUE(invariant.has_value());
    EXPECT_EQ(invariant->decimalSeparator, ".");

    EXPECT_FALSE(Culture::Find("xx-XX").has_value());
}

TEST(Culture, RegisteredCultureReplacesOneOfTheSameName) {
    Culture german{.name = "de-DE", .decimalSeparator = ",", .groupSeparator = "."};
    Culture::Register(german);
    ASSERT_TRUE(Culture::Find("de-de").has_value());
    EXPECT_EQ(Culture::Find("de-DE")->groupSeparator, ".");

    german.groupSeparator = std::string("'");
    Culture::Register(german);
    EXPECT_EQ(Culture::Find("de-DE")->groupSeparator, "'");
}

TEST(Culture, CurrentIsInvariantUntilTheGameSetsIt) {
    // Must come before SetCurrent, so that ru-RU does not leak into later tests that expect the
    // invariant culture.
    CultureGuard guard;
    EXPECT_EQ(Culture::Current().name, "");
    Culture::SetCurrent(Culture::RuRu());
    EXPECT_EQ(Culture::Current().name, "ru-RU");
    EXPECT_EQ(Culture::Current().decimalSeparator, ",");
}

}  // namespace
}  // namespace engine::text
