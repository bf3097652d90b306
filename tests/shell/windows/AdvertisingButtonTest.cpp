/*
 * Drives an AdvertisingButton made in a real scene and checks what its two faces show and which
 * taps they raise. The scene's container supplies a stub localizer; Init then picks the ad face or
 * the crystal face from its parameters, and the setters adjust that face afterwards. Taps come
 * back through the button's events, which the fixture records. A language change travels the other
 * way, from the stub's event to the button's text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/signal/Event.h"
#include "shell/windows/advertising/AdvertisingButton.h"

namespace game {
namespace {

// Texts by key in one of two languages.
class TwoLanguages final : public ITextLocalizer {
public:
    std::string language = "English";
    std::map<std::string, std::map<std::string, std::string>> texts = {
        {"English", {{"SkipRitual", "Skip"}}}, {"French", {{"SkipRitual", "Passer"}}}};

    std::string GetTextInCurrentLocale(std::string_view fieldName) const override {
        // at() throws for an unknown language or key, so a wrong key fails the test instead of
        // yielding an empty text. The view is copied into a string because the map is searched by
        // std::string.
        return texts.at(language).at(std::string(fieldName));
    }
    engine::Connection SubscribeLanguageChanged(std::function<void()> handler) override {
        return changed.Subscribe(std::move(handler));
    }
    void Change(std::string newLanguage) {
        // The language is switched before the event is raised, because a handler that asks for its
        // text during the event must already get the new one.
        language = std::move(newLanguage);
        changed.Invoke();
    }

private:
    engine::Event<> changed;
};

struct AdvertisingButtonFixture : ::testing::Test {
    AdvertisingButtonFixture() {
        // The localizer is bound in the scene's setup, so the container can hand it to the button
        // when Create makes it.
        engine.Scenes().Register(
            0, engine::SceneDefinition{"Game", [this](engine::di::Container& container, engine::Scene&) {
                                           container.BindInstance<ITextLocalizer>(languages);
                                       },
                                       {}});
        engine.Scenes().LoadScene(0);
        button = &engine.Scenes().ActiveScene()->Create<AdvertisingButton>();
        adTaps = button->OnAdvertisingButtonTapped.Subscribe([this](bool canWatch) { adTapped.push_back(canWatch); });
        crystalTaps = button->OnCrystalButtonTapped.Subscribe([this] { ++crystalTapped; });
    }

    static AdvertisingButtonInitParams Ad(bool canWatch) {
        AdvertisingButtonInitParams params;
        params.isAdvertising = true;
        params.canWatchAdvertising = canWatch;
        params.advertisingButtonText = "Watch";
        return params;
    }
    static AdvertisingButtonInitParams Crystals(int price) {
        // isAdvertising keeps its default here, and the crystal tests depend on that default
        // selecting the crystal face.
        AdvertisingButtonInitParams params;
        params.crystalPrice = price;
        return params;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // connections go before the engine, and the stub outlives the engine whose scene refers to it.
    TwoLanguages languages;
    engine::Engine engine;
    AdvertisingButton* button = nullptr;
    std::vector<bool> adTapped;
    int crystalTapped = 0;
    engine::Connection adTaps;
    engine::Connection crystalTaps;
};

TEST_F(AdvertisingButtonFixture, BeforeTheFirstInitNothingRespondsOrChanges) {
    button->SetIsInteractable(false);
    button->SetCanWatchAdvertising(true);
    button->SetCrystalPrice(40);
    button->TapAdvertisingButton();
    button->TapCrystalButton();

    EXPECT_TRUE(adTapped.empty());
    EXPECT_EQ(crystalTapped, 0);
    // Calls made before Init are dropped and not saved up: the earlier SetIsInteractable(false)
    // has left no trace.
    EXPECT_TRUE(button->advertisingButton.interactable);
    EXPECT_TRUE(button->crystalButtonText.text.empty());
    EXPECT_FALSE(button->IsAdvertising());
}

TEST_F(AdvertisingButtonFixture, TheAdFaceShowsWhetherAnAdCanBeWatched) {
    button->Init(Ad(false));
    EXPECT_TRUE(button->advertisingButtonImage.shown);
    EXPECT_FALSE(button->crystalButtonImage.shown);
    // The text is already set although it is hidden below. While no ad can be watched, the rotator
    // takes its place.
    EXPECT_EQ(button->advertisingButtonText.text, "Watch");
    EXPECT_EQ(button->advertisingButtonImage.color, button->inactiveColor);
    EXPECT_TRUE(button->loadingRotator.shown);
    EXPECT_FALSE(button->advertisingButtonText.shown);

    button->TapAdvertisingButton();  // still raised, with false
    button->SetCanWatchAdvertising(true);
    EXPECT_EQ(button->advertisingButtonImage.color, button->activeColor);
    EXPECT_FALSE(button->loadingRotator.shown);
    EXPECT_TRUE(button->advertisingButtonText.shown);
    button->TapAdvertisingButton();
    // The ad face is showing, so a tap on the crystal button must not be counted.
    button->TapCrystalButton();

    EXPECT_EQ(adTapped, (std::vector<bool>{false, true}));
    EXPECT_EQ(crystalTapped, 0);

    button->SetIsInteractable(false);
    button->TapAdvertisingButton();
    // Still the two taps from before: a button that is not interactable raises nothing, even with
    // an ad ready.
    EXPECT_EQ(adTapped.size(), 2u);
}

TEST_F(AdvertisingButtonFixture, InitWithoutATextKeepsTheAdText) {
    button->Init(Ad(true));
    AdvertisingButtonInitParams again = Ad(true);
    // An absent text means "leave it as it is", which differs from passing an empty string.
    again.advertisingButtonText.reset();
    button->Init(again);
    EXPECT_EQ(button->advertisingButtonText.text, "Watch");
}

TEST_F(AdvertisingButtonFixture, TheCrystalFaceShowsThePriceAndIgnoresAdAvailability) {
    button->Init(Crystals(25));
    EXPECT_TRUE(button->crystalButtonImage.shown);
    EXPECT_FALSE(button->advertisingButtonImage.shown);
    EXPECT_EQ(button->crystalButtonText.text, "<sprite index=0> 25");

    // The rotator is compared with its own earlier state, so the test does not fix what the
    // crystal face does with it, just that ad availability leaves it alone.
    const bool loadingBefore = button->loadingRotator.shown;
    button->SetCanWatchAdvertising(true);
    // The stored parameters stay unchanged too, not just the visuals.
    EXPECT_FALSE(button->InitParams()->canWatchAdvertising);
    EXPECT_EQ(button->loadingRotator.shown, loadingBefore);

    button->TapAdvertisingButton();
    button->TapCrystalButton();
    EXPECT_TRUE(adTapped.empty());
    EXPECT_EQ(crystalTapped, 1);
}

TEST_F(AdvertisingButtonFixture, APriceWithAKeyStandsOnTwoLinesAndFollowsTheLanguage) {
    // The key has to be set before Init, which builds the first text from it.
    button->localizationKeyForCrystalText = "SkipRitual";
    button->Init(Crystals(25));
    EXPECT_EQ(button->crystalButtonText.text, "<sprite index=0> 25\nSkip");

    button->SetCrystalPrice(40);
    // The text is rebuilt from the current price, so it must show 40 and not the 25 given to Init.
    languages.Change("French");
    EXPECT_EQ(button->crystalButtonText.text, "<sprite index=0> 40\nPasser");
    EXPECT_EQ(button->InitParams()->crystalPrice, 40);
}

}  // namespace
}  // namespace game
