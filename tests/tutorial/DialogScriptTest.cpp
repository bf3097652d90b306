/*
 * Checks dialogue scripts from parsing to display: slash commands turned into a command list,
 * colour and size formats turned into opening tags, and the manager typing pages out. Time is
 * simulated: a Box owns a DialogManager, Show starts a page and Run feeds it small Advance steps,
 * so nothing waits on a real clock. A page is Active while it types and in Wait once complete; a
 * click then hides it and runs its callback.
 */
#include "tutorial/dialogue/DialogManager.h"
#include "tutorial/dialogue/DialogScript.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using C = EDialogCommand;

struct ParseCase {
    const char* script;
    std::vector<DialogCommand> commands;
    const char* logged;  // a text the log holds, or "" for none
};

// Text between commands becomes a print command, and a command's part after the colon its
// argument: "/wait:2/a" gives wait "2", then print "a". A second argument is dropped, as in
// "/emote:Happy:extra/". A command that is unknown, wrongly cased or has a bad value is left out
// and logged, while the text after it is still printed.
TEST(DialogScriptTest, ParsesScriptsIntoCommands) {
    const ParseCase cases[] = {
        {"Hi /color:red/there", {{C::print, "Hi "}, {C::color, "red"}, {C::print, "there"}}, ""},
        {"/size:up/Big", {{C::size, "up"}, {C::print, "Big"}}, ""},
        {"/click//close/", {{C::click, ""}, {C::close, ""}}, ""},
        {"/wait:2/a/speed:0.05/b", {{C::wait, "2"}, {C::print, "a"}, {C::speed, "0.05"}, {C::print, "b"}}, ""},
        {"/emote:Happy:extra/x", {{C::emote, "Happy"}, {C::print, "x"}}, ""},
        {"/Color:red/x", {{C::print, "x"}}, "Cannot parse to commands"},
        // A slash left open: the rest is text, and the fault is logged.
        {"Hello /world", {{C::print, "Hello "}, {C::print, "world"}}, "Cannot parse to commands"},
        {"/speed:fast/x", {{C::print, "x"}}, "takes seconds"},
        {"/wait:soon/x", {{C::print, "x"}}, "takes seconds"},
        {"/wait:-1/x", {{C::print, "x"}}, "takes seconds"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.script);
        // Must exist before the parse, whose messages it is then asked for.
        engine::log::Capture log;
        EXPECT_EQ(ParseDialogScript(c.script), c.commands);
        if (*c.logged != '\0') {
            // Either level will do; a case fixes the message, not its severity.
            EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.logged) ||
                        log.Contains(engine::log::Level::Warning, c.logged));
        } else {
            EXPECT_TRUE(log.Errors().empty() && log.Warnings().empty());
        }
    }
}

// The steps are applied in order to a fresh format, which starts white at size 60. "up" and "down"
// move the size by 10, so two downs give 40, and "init" returns 80 to 60. A refused value leaves
// the opening tag empty; "red><b" would otherwise close the tag and open another one.
TEST(DialogScriptTest, FormatsTakeOnlyColoursAndWholeSizes) {
    struct Case {
        std::vector<std::pair<bool, const char*>> steps;  // colour (true) or size
        const char* open;
    };
    const Case cases[] = {
        {{{true, "red"}}, "<color=red><size=60>"},
        {{{false, "up"}}, "<color=white><size=70>"},
        {{{false, "down"}, {false, "down"}}, "<color=white><size=40>"},
        {{{true, "#1a2"}}, "<color=#1a2><size=60>"},
        {{{true, "#11aa22"}}, "<color=#11aa22><size=60>"},
        {{{true, "#12G"}}, ""},
        {{{true, "red><b"}}, ""},
        {{{false, "12.5"}}, ""},
        {{{false, "80><b"}}, ""},
        {{{false, "80"}, {false, "init"}}, "<color=white><size=60>"},
    };
    for (const Case& c : cases) {
        DialogFormat format;
        for (const auto& [colour, value] : c.steps) colour ? format.SetColor(value) : format.Resize(value);
        EXPECT_EQ(format.OpenTagger(), c.open) << c.steps.front().second;
    }
}

// A box with one speaker that counts its typing sounds.
struct Box {
    Box(bool withSounds = true) {
        DialogSpeaker voice{"Voice", "VoiceName", {{"Normal", "n"}, {"Happy", "h"}}, {}, {"Bell"}};
        if (withSounds) voice.chatSounds = {"Type"};
        dialog.SetSpeakers({voice}, "Voice");
        // The player holds this Box's address, so a Box must stay where it was built: the callback
        // of a copy would still write to the first one's list.
        dialog.SetSoundPlayer([this](const std::string& name) { played.push_back(name); });
    }
    void Run(double seconds, double step = 0.01) {
        // The small margin absorbs the rounding of the summed steps, which could otherwise add one
        // step too many at the end.
        for (double t = 0; t < seconds - 1e-9; t += step) dialog.Advance(step);
    }
    DialogManager dialog;
    std::vector<std::string> played;
};

TEST(DialogScriptTest, TypesAtTheScriptsSpeedAndWaits) {
    struct Case {
        const char* script;
        double seconds;  // until the page is complete
    };
    // 0.1 s a character by default; the last character types without a pause after it.
    const Case cases[] = {
        {"abcd", 0.4},
        {"/speed:down/ab", 0.7},
        {"/speed:up/abcdefghij", 0.01},
        {"/speed:0.2/ab/wait:1/c", 1.6},
        // A tag types at once; its closing ">" pauses as a character does.
        {"<i>ab", 0.3},
        // A Russian letter is one character, however many bytes it takes.
        {"абвг", 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Box box;
        box.dialog.Show(DialogData(c.script, "Voice", nullptr, true));
        // Brackets the finish within 0.05 s either way: "abcd" must still be typing at 0.35 s and
        // be complete at 0.45 s. For the 0.01 s case the time is negative, so no step runs and the
        // state is read right after Show.
        box.Run(c.seconds - 0.05);
        EXPECT_EQ(box.dialog.CurrentState(), DialogManager::State::Active);
        box.Run(0.1);
        EXPECT_EQ(box.dialog.CurrentState(), DialogManager::State::Wait);
    }
}

// True when every UTF-8 character of the text is whole.
bool WholeUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: "П" is D0 9F, and D0 & E0 is C0, so 2 bytes. If the text
        // stops after D0, 0 + 2 exceeds its size of 1 and the character counts as cut.
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        if (i + length > text.size()) return false;
        i += length;
    }
    return true;
}

// While a Russian line types, the box never shows half a letter.
TEST(DialogScriptTest, ALineTypesWholeCharacters) {
    Box box;
    box.dialog.Show(DialogData("Перетащи куклу", "Voice", nullptr, true));
    // The limit of 200 steps, 2 s, ends the loop even if the page never completes; 14 characters
    // at 0.1 s need about 1.4 s.
    for (int step = 0; step < 200 && box.dialog.CurrentState() == DialogManager::State::Active; ++step) {
        box.Run(0.01);
        const std::string& shown = box.dialog.ShownText();
        const std::size_t tag = shown.find('<');
        // Only the typed part before the first tag is checked; with no tag, npos takes the whole
        // text.
        const std::string text = shown.substr(0, tag);
        ASSERT_TRUE(WholeUtf8(text)) << "half a letter: \"" << text << "\"";
    }
    EXPECT_EQ(box.dialog.ShownText().substr(0, box.dialog.ShownText().find('<')), "Перетащи куклу");
}

TEST(DialogScriptTest, TapsHurryAPageBetweenPrintsAndHideItWhenDone) {
    Box box;
    int ended = 0;
    box.dialog.Show(DialogData("ab/wait:1/cdefgh", "Voice", [&] { ++ended; }, true));
    box.Run(0.25);
    box.dialog.ClickWindow();  // during the wait: what follows is typed at once
    // Reaches 1.25 s in all. The wait alone lasts until about 1.2 s, and six more letters at 0.1 s
    // would end near 1.8 s, so a complete page here proves the hurry.
    box.Run(1.0);
    EXPECT_EQ(box.dialog.CurrentState(), DialogManager::State::Wait);
    EXPECT_EQ(box.dialog.ShownText(), "abcdefgh");
    // The hurry must not outlast its page: the delay is back at the default.
    EXPECT_FLOAT_EQ(box.dialog.CurrentDelay(), DialogManager::kDelay);
    box.dialog.ClickWindow();
    EXPECT_FALSE(box.dialog.Shown());
    EXPECT_EQ(ended, 1);
}

TEST(DialogScriptTest, ANewPageStopsTheOneTypingAndRunsItsCallbackOnce) {
    Box box;
    int first = 0;
    box.dialog.Show(DialogData("a long first line", "Voice", [&] { ++first; }, true));
    box.Run(0.3);
    box.dialog.Show(DialogData("second", "Voice", nullptr, true));
    // The callback of the interrupted page runs within the second Show, before any time passes,
    // and the later check makes sure it does not run again.
    EXPECT_EQ(first, 1);
    box.Run(2.0);
    EXPECT_EQ(box.dialog.ShownText(), "second");
    EXPECT_EQ(first, 1);
}

TEST(DialogScriptTest, CloseHidesAtOnceAndPagesFollowEachOther) {
    Box box;
    std::vector<std::string> ended;
    std::vector<DialogData> pages;
    pages.emplace_back("one/close/never", "Voice", [&] { ended.push_back("one"); }, true);
    pages.emplace_back("two", "Voice", [&] { ended.push_back("two"); }, true);
    box.dialog.Show(std::move(pages));
    // "one" takes 0.3 s, then the close command ends the page without a click and drops "never".
    // The remaining 0.05 s is enough for the next page to show its "t".
    box.Run(0.35);
    EXPECT_EQ(ended, std::vector<std::string>{"one"});
    EXPECT_EQ(box.dialog.ShownText().substr(0, 1), "t");
    box.Run(1.0);
    // The second page has no close command, so it stays until this click.
    box.dialog.ClickWindow();
    EXPECT_EQ(ended, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(box.dialog.Shown());
}

TEST(DialogScriptTest, SpeakersSoundsAndTheMysteriousVoiceFallback) {
    {
        Box box;
        engine::log::Capture log;
        // The unknown speaker falls back to "Voice", the name given to SetSpeakers, with a
        // warning. "Sad" is not among its emotions, so "Normal" stays.
        box.dialog.Show(DialogData("ab c/sound:Bell//sound:Other//emote:Sad/", "Nobody", nullptr, true));
        box.Run(1.0);
        ASSERT_NE(box.dialog.Speaker(), nullptr);
        EXPECT_EQ(box.dialog.Speaker()->name, "Voice");
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "Nobody"));
        EXPECT_EQ(box.dialog.Emotion(), "Normal");
        // Three sounds for four characters: the space in "ab c" is silent.
        EXPECT_EQ(std::count(box.played.begin(), box.played.end(), "Type"), 3);
        EXPECT_EQ(std::count(box.played.begin(), box.played.end(), "Bell"), 1);
    }
    // A speaker without chat sounds types its text silently.
    Box silent(false);
    silent.dialog.Show(DialogData("abc", "Voice", nullptr, true));
    silent.Run(1.0);
    EXPECT_TRUE(silent.played.empty());
    engine::log::Capture log;
    // Zero is refused with an error in the log.
    silent.dialog.SetDelayForSkip(0);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Delay can't be lass or equal the 0!"));
}

}  // namespace
}  // namespace game
