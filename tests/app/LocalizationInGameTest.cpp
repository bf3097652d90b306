#include "data/localization/LocalizationDatabase.h"
#include "data/localization/LocalizeUi.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "shell/settings/SettingsService.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TableTexts.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {
namespace {

// The labels of the settings window as the shipped table writes them.
struct ShippedText {
    const char* key;
    const char* ru;
    const char* en;
};
constexpr ShippedText kSettingsTexts[] = {
    {"SettingsWindowCaption", "Настройки", "Settings"},
    {"SettingsVolumeCaption", "Громкость", "Volume"},
    {"SettingsSoundsCaption", "Звуки", "Sounds"},
    {"SettingsMusicCaption", "Музыка", "Music"},
    {"SettingsLanguageCaption", "Язык", "Language"},
    {"SettingsResetButton", "Начать заново", "Start over"},
};
const std::vector<std::string> kLanguageNames{"Русский", "English"};

std::string In(const ShippedText& text, std::string_view language) { return language == "Ru" ? text.ru : text.en; }

template <class T>
T* Named(const engine::Scene& scene, std::string_view name) {
    for (T* found : scene.FindObjectsOfType<T>()) {
        if (found->Name() == name) return found;
    }
    return nullptr;
}

bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
    for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// The texts that the localization shows under an object, by their keys.
std::map<std::string, std::string> LocalizedTexts(const engine::Scene& scene, const engine::Object& under) {
    std::map<std::string, std::string> texts;
    for (LocalizeUi* localize : scene.FindObjectsOfType<LocalizeUi>()) {
        const engine::ui::Text* label = localize->text.Get();
        if (label != nullptr && IsUnder(*localize, under)) texts[localize->FieldName()] = label->GetText();
    }
    return texts;
}

// The texts of the scene that hold words but are no text of the table in
// the language: what the player would read in another language, or that
// no translator ever saw.
std::vector<std::string> TextsNotIn(const engine::Scene& scene, const LocalizationDatabase& table,
                                    const std::string& language) {
    std::vector<std::string> stray;
    for (const engine::ui::Text* label : scene.FindObjectsOfType<engine::ui::Text>()) {
        const std::string& text = label->GetText();
        if (!HoldsWords(text)) continue;
        if (!IsTableText(text, table, language)) stray.push_back(label->Name() + ": " + text);
    }
    return stray;
}

// The shipped game, with a tap that steps no frame after the finger lifts.
class LocalizedGame : public ShippedGame {
public:
    LocalizedGame(const std::filesystem::path& folder, std::shared_ptr<engine::ManualClock> clock)
        : ShippedGame(folder, std::move(clock)), canvases_(&frontEnd->Canvases()) {}

    engine::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    // A finger's tap on the middle of an element, after a frame that lays
    // the interface out; nothing more is stepped after the finger lifts.
    void Tap(const engine::ui::RectTransform& element) {
        Frame();
        const engine::render::RectF rect = element.Rect();
        const engine::Vec2 at{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        canvases_->PointerDown(at);
        Frame();
        canvases_->PointerUp(at);
    }

private:
    engine::ui::CanvasSystem* canvases_ = nullptr;
};

// The settings window, opened from the HUD as a player would, shows every
// label in the current language and lists each language in its own name.
// Picking the other language in its list changes every text of the game
// at once; started again, the game speaks the saved language from its
// loading screen on.
TEST(LocalizationInGameTest, TheSettingsWindowSpeaksBothLanguagesAndItsListSwitchesEveryTextAtOnce) {
    engine::io::testing::TempFolder folder("poppet-localization");
    auto clock = ShippedGameClock();
    std::string other;
    {
        LocalizedGame game(folder.Path(), clock);
        engine::log::Capture capture;
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = game.Scene();
        const auto& table = scene.Container().Resolve<LocalizationDatabase>();
        auto* settings = scene.FindObjectOfType<SettingsService>();
        auto* popup = scene.FindObjectOfType<SettingsPopup>();
        auto* button = Named<engine::ui::Button>(scene, "SettingsButton");
        ASSERT_TRUE(settings != nullptr && popup != nullptr && button != nullptr);
        ASSERT_EQ(table.GetLanguagesList(), (std::vector<std::string>{"Ru", "En"}));
        const std::string first = settings->GetCurrentLanguage();
        ASSERT_TRUE(first == "Ru" || first == "En") << first;
        other = first == "Ru" ? "En" : "Ru";
        EXPECT_EQ(TextsNotIn(scene, table, first), std::vector<std::string>{}) << "the HUD before the window opens";

        game.Tap(*button);
        ASSERT_TRUE(popup->ActiveInHierarchy()) << "the HUD's button opens the settings window";
        engine::ui::Dropdown* list = popup->languageDropdown.Get();
        ASSERT_NE(list, nullptr);
        std::vector<std::string> options;
        for (const auto& option : list->Options()) options.push_back(option.text);
        EXPECT_EQ(options, kLanguageNames) << "each language in its own name";
        std::map<std::string, std::string> labels = LocalizedTexts(scene, *popup);
        for (const ShippedText& text : kSettingsTexts) EXPECT_EQ(labels[text.key], In(text, first)) << text.key;
        EXPECT_EQ(list->Caption().GetText(), first == "Ru" ? "Русский" : "English");
        EXPECT_EQ(TextsNotIn(scene, table, first), std::vector<std::string>{});

        // The window's own list: open it and pick the other language.
        game.Tap(*list);
        ASSERT_TRUE(list->IsExpanded());
        auto* item = Named<engine::ui::Button>(scene, other == "Ru" ? "Item 0" : "Item 1");
        ASSERT_NE(item, nullptr);
        game.Tap(*item);
        EXPECT_EQ(settings->GetCurrentLanguage(), other);
        labels = LocalizedTexts(scene, *popup);
        for (const ShippedText& text : kSettingsTexts) {
            EXPECT_EQ(labels[text.key], In(text, other)) << text.key << " changes with the language, at once";
        }
        options.clear();
        for (const auto& option : list->Options()) options.push_back(option.text);
        EXPECT_EQ(options, kLanguageNames) << "the names do not change with the language";
        EXPECT_EQ(list->Caption().GetText(), other == "Ru" ? "Русский" : "English");
        EXPECT_EQ(TextsNotIn(scene, table, other), std::vector<std::string>{}) << "every text of the game";

        // The reset's confirmation, opened after the switch, asks in the new language.
        auto* reset = Named<engine::ui::Button>(scene, "Reset");
        auto* keep = Named<engine::ui::Button>(scene, "No");
        auto* question = Named<engine::ui::Text>(scene, "Question");
        ASSERT_TRUE(reset != nullptr && keep != nullptr && question != nullptr);
        game.Tap(*reset);
        ASSERT_TRUE(question->ActiveInHierarchy());
        EXPECT_EQ(question->GetText(), other == "Ru" ? "Начать заново?\nВсе куклы, боги и монеты будут потеряны."
                                                     : "Start over?\nEvery doll, god and coin will be lost.");
        EXPECT_EQ(LocalizedTexts(scene, *keep)["SettingsResetCancelButton"],
                  other == "Ru" ? "Продолжить игру" : "Keep playing");
        EXPECT_EQ(TextsNotIn(scene, table, other), std::vector<std::string>{});
        game.Tap(*keep);
        EXPECT_FALSE(question->ActiveInHierarchy());
        game.Frames(10);

        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
        game.Quit();
    }

    // Started again: the loading screen shows its texts in the saved language
    // before the game scene reads the settings.
    LocalizedGame again(folder.Path(), clock);
    again.Frame();
    auto* hint = Named<engine::ui::Text>(again.Scene(), "Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetText(), other == "Ru" ? "Будим кукол..." : "Waking the dolls...");
    ASSERT_TRUE(again.ReachField());
    EXPECT_EQ(again.Scene().FindObjectOfType<SettingsService>()->GetCurrentLanguage(), other);
}

// Every key of the shipped table has a text in both languages, and every
// language names itself the same in both.
TEST(LocalizationInGameTest, TheShippedTableHasEveryTextInBothLanguages) {
    engine::io::testing::TempFolder folder("poppet-localization");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    const auto& table = game.engine.Scenes().ActiveScene()->Container().Resolve<LocalizationDatabase>();
    ASSERT_FALSE(table.GetData().empty());
    for (const LocalizeModel& row : table.GetData()) {
        for (const char* language : {"Ru", "En"}) {
            const std::string* text = row.Find(language);
            EXPECT_TRUE(text != nullptr && !text->empty()) << row.fieldName << " has no " << language << " text";
        }
    }
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        const std::string code = table.GetLanguagesList().at(i);
        EXPECT_EQ(table.GetLocalizeText(code, "Ru"), kLanguageNames[i]);
        EXPECT_EQ(table.GetLocalizeText(code, "En"), kLanguageNames[i]);
    }
}

}  // namespace
}  // namespace game::testing
