#include "engine/render/TextShaper.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/core/TableImport.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/render/TtfFonts.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "foundation/time/TimeUtils.h"
#include "tests/support/TableTexts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// The sizes the game's screens and windows open, and a few beyond them.
constexpr int kSizes[] = {8, 12, 16, 20, 24, 26, 32, 34, 38, 40, 44, 46, 50, 51, 56, 59, 60, 66, 70, 86, 101, 150};
// Fewer sizes for the long list of the table's texts.
constexpr int kTableSizes[] = {12, 26, 40, 51, 60, 86};

int LibraryWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return -1;
    return w;
}

// Every number form the game writes: amounts in the general and the
// natural form with and without a coloured suffix, gains, multipliers,
// timers, percentages and fractions, in both languages' cultures.
std::vector<std::string> NumberTexts() {
    std::vector<std::string> texts;
    const double amounts[] = {0,      0.5,     1,        7,          9.99,        13,          99.5,    100,
                              999,    999.996, 1000,     1234.5,     12345,       99999,       123456,  1.5e6,
                              12.35e6, 1e9,    4.56e12,  7.891e15,   1e18,        3.3e21,      6.02e23, 1.1e27,
                              9.99e30, 2e33,   5.5e36,   -2.5,       -1500};
    for (const text::Culture* culture : {&text::Culture::Invariant(), &text::Culture::RuRu()}) {
        for (const double amount : amounts) {
            const LargeNumber number(amount);
            for (const std::string& shown : {number.ToString(*culture), number.ToNaturalString(*culture)}) {
                texts.push_back(shown);
                texts.push_back("+" + shown);
                texts.push_back("x" + shown);
            }
        }
        for (const double value : {0.0, 0.25, 1.5, 12.345, 99.9}) {
            texts.push_back(text::Format(*culture, "{0:0.##}", value));
            texts.push_back(text::Format(*culture, "{0:####}%", value));
            texts.push_back(text::Format(*culture, "{0:0}/{1:0}", value * 7, 100));
        }
    }
    // The gold counter counting up by hundredths, as the main screen shows it.
    for (int i = 1200; i < 1500; i += 7) texts.push_back(LargeNumber(i / 100.0).ToString());
    for (const std::int64_t seconds : {0, 5, 9, 59, 60, 61, 599, 754, 3599, 3600, 3661, 43210, 86399}) {
        texts.push_back(game::TimeUtils::SecondsToMS(seconds));
        texts.push_back(game::TimeUtils::SecondsToHMS(seconds));
        texts.push_back(game::TimeUtils::SecondsToHMSFormat(static_cast<std::int32_t>(seconds)));
    }
    return texts;
}

// Every line of the shipped localization table in both languages, its
// colour tags aside (a tagged text is measured run by run).
std::vector<std::string> TableLines() {
    game::LocalizationDatabase table;
    const auto sheet = game::ReadWorksheetFile(
        std::filesystem::path(POPPET_SOURCE_DIR) / "assets" / "worksheets" / "localization" / "Data.csv",
        table.KeyColumn(), nullptr);
    if (!sheet || !table.UpdateDatabase(*sheet)) return {};
    std::vector<std::string> lines;
    for (const game::LocalizeModel& row : table.GetData()) {
        for (const char* language : {"Ru", "En"}) {
            const std::string* text = row.Find(language);
            if (text == nullptr) continue;
            std::istringstream in(game::testing::PlainText(*text));
            for (std::string line; std::getline(in, line);) {
                if (!line.empty()) lines.push_back(line);
            }
        }
    }
    return lines;
}

// The game's fonts, each with its shaper, as the game's metrics start them.
class ShapedFonts {
public:
    ShapedFonts() {
        if (!fonts_.Available()) return;
        fonts_.Get(32, true);
        faces_[0] = std::make_unique<ShapingFace>(fonts_.FileBytes(false));
        faces_[1] = std::make_unique<ShapingFace>(fonts_.FileBytes(true));
    }
    bool Available() { return fonts_.Available() && !fonts_.FileBytes(true).empty(); }
    TTF_Font* Font(int px, bool bold) { return fonts_.Get(px, bold); }
    std::unique_ptr<TextShaper> Shaper(int px, bool bold) {
        return TextShaper::Create(*faces_[bold ? 1 : 0], fonts_.Get(px, bold), px);
    }
    // A font of the game's file of its own, to be set up otherwise.
    TTF_Font* OpenApart(int px, bool bold) {
        const std::span<const unsigned char> bytes = fonts_.FileBytes(bold);
        return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px);
    }
    const ShapingFace& Face(bool bold) const { return *faces_[bold ? 1 : 0]; }
    TtfFonts& Fonts() { return fonts_; }

private:
    TtfFonts fonts_;
    std::unique_ptr<ShapingFace> faces_[2];
};

// The texts whose shaped width differs from the library's, "text@size+style:
// shaped/library", at most a few.
struct Differences {
    int shaped = 0;
    int leftToLibrary = 0;
    int listed = 0;
    std::string text;

    void Compare(TextShaper& shaper, TTF_Font* font, const std::string& line, int px, bool bold) {
        const std::optional<int> width = shaper.Width(line);
        if (!width) {
            ++leftToLibrary;
            return;
        }
        ++shaped;
        const int library = LibraryWidth(font, line);
        if (*width == library || ++listed > 12) return;
        text += " [" + line + "]@" + std::to_string(px) + (bold ? "b" : "r") + ":" + std::to_string(*width) + "/" +
                std::to_string(library);
    }
};

TEST(TextShaper, EveryNumberFormIsShapedToTheLibrarysWidth) {
    ShapedFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font files are not installed";
    const std::vector<std::string> texts = NumberTexts();
    Differences differences;
    for (const bool bold : {false, true}) {
        for (const int px : kSizes) {
            std::unique_ptr<TextShaper> shaper = fonts.Shaper(px, bold);
            ASSERT_NE(shaper, nullptr) << px << (bold ? " bold" : " regular");
            for (const std::string& text : texts) differences.Compare(*shaper, fonts.Font(px, bold), text, px, bold);
        }
    }
    EXPECT_EQ(differences.text, "");
    // No number is left to the library: each new one costs no allocation.
    EXPECT_EQ(differences.leftToLibrary, 0);
    EXPECT_EQ(differences.shaped, static_cast<int>(texts.size() * std::size(kSizes) * 2));
}

TEST(TextShaper, TheTableTextsOfBothLanguagesAreShapedToTheLibrarysWidth) {
    ShapedFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font files are not installed";
    const std::vector<std::string> lines = TableLines();
    ASSERT_GT(lines.size(), 500u);
    Differences differences;
    for (const bool bold : {false, true}) {
        for (const int px : kTableSizes) {
            std::unique_ptr<TextShaper> shaper = fonts.Shaper(px, bold);
            ASSERT_NE(shaper, nullptr);
            for (const std::string& line : lines) differences.Compare(*shaper, fonts.Font(px, bold), line, px, bold);
        }
    }
    EXPECT_EQ(differences.text, "");
    // Words as well as numbers are shaped, a few texts aside.
    EXPECT_GT(differences.shaped, differences.leftToLibrary * 20);
}

// Texts the shaper leaves to the library; the metrics then answer the
// library's width all the same.
struct LeftCase {
    const char* what;
    std::string text;
};

void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.what; }

class TextShaperLeaves : public ::testing::TestWithParam<LeftCase> {};

TEST_P(TextShaperLeaves, ToTheLibrary) {
    const LeftCase& c = GetParam();
    ShapedFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font files are not installed";
    TtfFontMetrics metrics(fonts.Fonts());
    for (const bool bold : {false, true}) {
        std::unique_ptr<TextShaper> shaper = fonts.Shaper(40, bold);
        ASSERT_NE(shaper, nullptr);
        EXPECT_FALSE(shaper->Width(c.text).has_value()) << c.what;
        // The library reads a text up to its first NUL.
        EXPECT_EQ(metrics.MeasureWidth(c.text, 40.0f, bold),
                  static_cast<float>(LibraryWidth(fonts.Font(40, bold), std::string(c.text.c_str()))))
            << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextShaperLeaves,
    ::testing::Values(LeftCase{"bytes that are not UTF-8", "12\xC3(5"}, LeftCase{"a cut sequence", "12\xE2\x82"},
                      LeftCase{"an overlong form", "1\xC0\xAF"}, LeftCase{"a surrogate", "9\xED\xA0\x80"},
                      LeftCase{"a NUL within", std::string("12\0 345", 7)},
                      LeftCase{"an accent composed with its letter", "Cafe\xCC\x81"},
                      LeftCase{"a character the fonts lack", "1\xE4\xB8\xAD"}));

// A font set up otherwise than the game's gets a shaper only where every
// number is shaped to the library's width.
struct SetupCase {
    const char* what;
    int hinting;
    int style;
    int outline;
    int kerning;
    // Whether each file's font gets a shaper.
    bool shapedRegular;
    bool shapedBold;
};

void PrintTo(const SetupCase& c, std::ostream* out) { *out << c.what; }

class TextShaperSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(TextShaperSetup, ShapesOnlyWhatItMeasuresAsTheLibrary) {
    const SetupCase& c = GetParam();
    ShapedFonts fonts;
    if (!fonts.Available()) GTEST_SKIP() << "the game's font files are not installed";
    const std::vector<std::string> texts = NumberTexts();
    for (const bool bold : {false, true}) {
        TTF_Font* font = fonts.OpenApart(51, bold);
        ASSERT_NE(font, nullptr);
        TTF_SetFontHinting(font, c.hinting);
        TTF_SetFontStyle(font, c.style);
        TTF_SetFontOutline(font, c.outline);
        TTF_SetFontKerning(font, c.kerning);
        std::unique_ptr<TextShaper> shaper = TextShaper::Create(fonts.Face(bold), font, 51);
        EXPECT_EQ(shaper != nullptr, bold ? c.shapedBold : c.shapedRegular) << c.what << (bold ? " bold" : "");
        if (shaper != nullptr) {
            Differences differences;
            for (const std::string& text : texts) differences.Compare(*shaper, font, text, 51, bold);
            EXPECT_EQ(differences.text, "") << c.what;
        }
        shaper.reset();
        TTF_CloseFont(font);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextShaperSetup,
    ::testing::Values(SetupCase{"as the game opens them", TTF_HINTING_LIGHT, TTF_STYLE_NORMAL, 0, 1, true, true},
                      SetupCase{"full hinting", TTF_HINTING_NORMAL, TTF_STYLE_NORMAL, 0, 1, true, true},
                      SetupCase{"no hinting", TTF_HINTING_NONE, TTF_STYLE_NORMAL, 0, 1, true, true},
                      SetupCase{"no kerning", TTF_HINTING_LIGHT, TTF_STYLE_NORMAL, 0, 0, true, true},
                      SetupCase{"an outline", TTF_HINTING_LIGHT, TTF_STYLE_NORMAL, 2, 1, false, false},
                      SetupCase{"a bold drawn by the library", TTF_HINTING_LIGHT, TTF_STYLE_BOLD, 0, 1, true, true},
                      SetupCase{"subpixel positions", TTF_HINTING_LIGHT_SUBPIXEL, TTF_STYLE_NORMAL, 0, 1, false,
                                false}));

}  // namespace
}  // namespace engine::render
