/*
 * Runs LocalizeUi inside a real engine scene and checks when it writes the text of its key to the
 * label above it: on start, on becoming visible and on a language signal. The fixture binds the
 * signal bus and the database in the project container before it loads the scene, so they are
 * there for components created later. Tests step frames by hand, which makes it visible what
 * happens at once and what waits for a frame.
 */
#include "data/localization/LocalizeUi.h"

#include <gtest/gtest.h>

#include <string>

#include "data/localization/LocalizationDatabase.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "engine/ui/Text.h"
#include "foundation/signals/LanguageChangedSignal.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct FakeLanguage final : ILanguageSource {
    std::string language = "Ru";
    std::string GetCurrentLanguage() const override { return language; }
};

class LocalizeUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus.Declare<LanguageChangedSignal>();
        ASSERT_TRUE(database.UpdateDatabase(
            Worksheet("Data.csv", {{"Key", "Ru", "En"}, {"Play", "Играть", "Play"}}, "Key")));
        database.Construct(&settings);
        engine.ProjectContainer().BindInstance(bus);
        engine.ProjectContainer().BindInstance(database);
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
    }

    // A label with a LocalizeUi on it showing the key.
    LocalizeUi& NewLabel(engine::ui::Text*& label, bool updateOnStart = true) {
        label = &engine.Scenes().ActiveScene()->Create<engine::ui::Text>("Label");
        LocalizeUi& localize = label->AddChild<LocalizeUi>();
        // Setting the fields after AddChild is in time, because the start comes with the next
        // Step().
        localize.fieldName = "Play";
        localize.updateLocalizeOnStart = updateOnStart;
        return localize;
    }
    void ChangeLanguage(const std::string& language) {
        // The source has to change before the signal goes out, since listeners look up their text
        // while Fire() runs.
        settings.language = language;
        bus.Fire(LanguageChangedSignal(language));
    }

    FakeLanguage settings;
    LocalizationDatabase database;
    engine::SignalBus bus;
    // Declared last and so destroyed first, while the bus and the database its components use
    // still exist.
    engine::Engine engine;
};

TEST_F(LocalizeUiTest, ShowsTheKeyAndFollowsLanguageChanges) {
    engine::ui::Text* label = nullptr;
    engine::ui::Text* quiet = nullptr;
    NewLabel(label);
    NewLabel(quiet, false);
    engine.Step(kFrame);
    EXPECT_EQ(label->GetText(), "Играть");
    EXPECT_EQ(quiet->GetText(), "") << "not shown on start when told so";

    // No frame is stepped before the checks, so the signal has to reach the labels at once. It
    // also fills the label that skipped its text on start.
    ChangeLanguage("En");
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_EQ(quiet->GetText(), "Play");
}

// A window's labels show their texts the moment it opens, not a frame later,
// and in the language of that moment.
TEST_F(LocalizeUiTest, AHiddenLabelShowsItsTextAsSoonAsItIsShown) {
    auto& window = engine.Scenes().ActiveScene()->Create<engine::Object>("Window");
    window.SetActive(false);
    auto& label = window.AddChild<engine::ui::Text>("Label");
    auto& localize = label.AddChild<LocalizeUi>();
    localize.fieldName = "Play";
    engine.Step(kFrame);
    EXPECT_EQ(label.GetText(), "") << "hidden since its start";

    // No signal is fired here: the label has to look its text up when it is shown, or it would
    // stay without the En text.
    settings.language = "En";
    window.SetActive(true);
    EXPECT_EQ(label.GetText(), "Play");
}

TEST_F(LocalizeUiTest, DestroyedComponentNoLongerFollowsTheLanguage) {
    engine::ui::Text* label = nullptr;
    LocalizeUi& localize = NewLabel(label);
    engine.Step(kFrame);
    ASSERT_EQ(bus.SubscriberCount<LanguageChangedSignal>(), 1u);

    // Destroys the component but not its label, which keeps its last text. The subscription is
    // checked after a further frame.
    localize.Destroy();
    engine.Step(kFrame);
    EXPECT_EQ(bus.SubscriberCount<LanguageChangedSignal>(), 0u);
    ChangeLanguage("En");
    EXPECT_EQ(label->GetText(), "Играть");
}

}  // namespace
}  // namespace game
