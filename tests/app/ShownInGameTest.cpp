#include "data/localization/LocalizationDatabase.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "economy/goods/UnitResource.h"
#include "field/spawning/SpawnButton.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "loot/windows/LootInventoryWindow.h"
#include "loot/spirits/EvilSpiritService.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr double kStep = 1.0 / 60.0;

// The shipped game with its front end: what a view shows is read from its
// controls, and a button is pressed where it stands on the screen.
class ShownGame : public ShippedGame {
public:
    explicit ShownGame(const fs::path& dataFolder) : ShippedGame(dataFolder, ShippedGameClock(), 7) {}

    // The first object of type T of that name in the active scene, or null.
    template <class T>
    T* Named(std::string_view name) {
        for (T* found : Scene().FindObjectsOfType<T>()) {
            if (found->Name() == name) return found;
        }
        return nullptr;
    }
    template <class T>
    T* ShownNamed(std::string_view name) {
        return Shown<T>(name);
    }
    // A tap that lets the interface answer for a third of a second.
    void Tap(const engine::ui::RectTransform& control) {
        ShippedGame::Tap(control);
        Frames(20);
    }
};

// The first object of type T named so under root, depth first.
template <class T>
T* FindUnder(engine::Object& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        }
        if (T* found = FindUnder<T>(*child, name)) return found;
    }
    return nullptr;
}

bool Shown(const engine::Object* object) { return object != nullptr && object->ActiveInHierarchy(); }

const std::vector<std::string> kLanguages{"Ru", "En"};

// The offline-income window's second face offers only the doubling ad: the
// wheel and its pointer marks are gone; the first face shows them.
TEST(ShownInGameTest, TheOfflineIncomePointerShowsOnlyWithItsWheel) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second face" : "first face");
        engine::io::testing::TempFolder folder("poppet-shown-offline");
        if (second) std::ofstream(folder.Path() / "remote_config.json") << R"({"return_mode": 1})";
        ShownGame game(folder.Path());
        ASSERT_NE(game.frontEnd, nullptr);
        ASSERT_TRUE(game.ReachField());
        auto* window = game.Find<OfflineIncome>();
        ASSERT_NE(window, nullptr);
        game.Command("offline.offer 1000");
        ASSERT_TRUE(window->IsOpen());
        ASSERT_EQ(window->Mode() == EMode::Second, second);
        EXPECT_EQ(Shown(FindUnder<engine::Object>(*window, "Wheel")), !second);
        for (const char* mark : {"PointerTop", "PointerBottom"}) {
            auto* image = FindUnder<engine::ui::Image>(*window, mark);
            ASSERT_NE(image, nullptr) << mark;
            EXPECT_EQ(Shown(image), !second) << mark;
        }
    }
}


// The altar's bar button opens the altar; the regular card's buttons buy
// what the order lacks and start the ritual. While it runs the card shows
// the bonus a skip adds, named in each language; on the premium altar,
// bought with its button, the same tile names the altar's own bonus.
TEST(ShownInGameTest, ARunningRitualShowsItsBonusTile) {
    engine::io::testing::TempFolder folder("poppet-shown-ritual");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    auto* popup = game.Find<RitualAltarPopup>();
    auto* altar = game.Find<RitualAltarService>();
    auto* wallet = game.Find<WalletService>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(altar, nullptr);
    game.Command("crystal.add 1000");
    auto* open = game.Named<engine::ui::Button>("AltarButton");
    ASSERT_NE(open, nullptr);
    game.Tap(*open);
    ASSERT_TRUE(popup->ActiveInHierarchy());
    auto* card = FindUnder<engine::Object>(*popup, "RegularCard");
    ASSERT_NE(card, nullptr);
    auto* bonus = FindUnder<RitualGoodPresenter>(*card, "Bonus");
    auto* caption = FindUnder<engine::ui::Text>(*card, "BonusCaption");
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(Shown(bonus)) << "no bonus tile before the ritual starts";
    if (auto* buy = FindUnder<engine::ui::Button>(*card, "BuyMissing"); Shown(buy)) {
        game.Tap(*buy);
        // The missing goods are listed in their popup and bought with its Buy.
        auto* missing = game.engine.Scenes().ActiveScene()->FindObjectOfType<AdditionalPurchaseResourcesPopup>();
        ASSERT_NE(missing, nullptr);
        auto* confirm = FindUnder<engine::ui::Button>(*missing, "Buy");
        ASSERT_TRUE(Shown(confirm));
        game.Tap(*confirm);
    }
    ASSERT_TRUE(popup->HasEverything(false));
    auto* start = FindUnder<engine::ui::Button>(*card, "Start");
    ASSERT_NE(start, nullptr);
    game.Tap(*start);
    ASSERT_EQ(popup->CardView(false), RitualAltarPopup::EViewType::TIMER);

    const Good& good = altar->RegularOrder()->GetBonus();
    ASSERT_TRUE(Shown(bonus));
    auto* amount = FindUnder<engine::ui::Text>(*bonus, "Amount");
    ASSERT_NE(amount, nullptr);
    auto& texts = game.engine.Scenes().ActiveScene()->Container().Resolve<LocalizationDatabase>();
    EXPECT_EQ(amount->GetText(), RitualGoodPresenter::AmountText(good, &texts));
    for (const std::string& language : kLanguages) {
        game.SetLanguage(language);
        EXPECT_TRUE(Shown(caption));
        EXPECT_EQ(caption->GetText(), texts.GetLocalizeText("RitualAltarBonusForSkip", language)) << language;
        EXPECT_FALSE(caption->GetText().empty());
    }

    auto* premium = FindUnder<engine::ui::Button>(*popup, "Premium");
    ASSERT_NE(premium, nullptr);
    ASSERT_GE(wallet->Crystal(), altar->GetPremiumAltarCostCrystals());
    game.Tap(*premium);
    ASSERT_TRUE(altar->IsPremium());
    EXPECT_TRUE(Shown(bonus));
    EXPECT_EQ(caption->GetText(), texts.GetLocalizeText("RitualAltarBonusPremium", kLanguages.back()));
}

// An order that costs no gold asks for no gold: its card shows the goods
// it asks and no gold tile of 0.
TEST(ShownInGameTest, AnOrderWithoutAGoldCostShowsNoGoldTile) {
    engine::io::testing::TempFolder folder("poppet-shown-order");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    auto* popup = game.Find<RitualAltarPopup>();
    ASSERT_NE(popup, nullptr);
    auto* open = game.Named<engine::ui::Button>("AltarButton");
    ASSERT_NE(open, nullptr);
    game.Tap(*open);
    ASSERT_TRUE(popup->ActiveInHierarchy());
    int free = 0;
    for (const bool special : {false, true}) {
        const auto& order = popup->Order(special);
        ASSERT_NE(order, nullptr);
        auto* card = FindUnder<engine::Object>(*popup, special ? "SpecialCard" : "RegularCard");
        ASSERT_NE(card, nullptr);
        const bool costs = order->GetCost() > engine::LargeNumber(0);
        free += costs ? 0 : 1;
        std::size_t shown = 0;
        for (int i = 0; i < 4; ++i) {
            auto* tile = FindUnder<RitualGoodPresenter>(*card, "Asked" + std::to_string(i));
            if (!Shown(tile)) continue;
            ++shown;
            auto* amount = FindUnder<engine::ui::Text>(*tile, "Amount");
            ASSERT_NE(amount, nullptr);
            EXPECT_NE(amount->GetText(), "0") << "asked tile " << i;
        }
        EXPECT_EQ(shown, order->GetOrder().size() + (costs ? 1 : 0));
    }
    EXPECT_GT(free, 0) << "the first orders of a new game cost no gold";
}


// The spirit's reward popup names a doll by its level ("Lv 3"), not by a
// bare number that reads as a count, in each language.
TEST(ShownInGameTest, TheSpiritRewardNamesItsDollsByLevel) {
    engine::io::testing::TempFolder folder("poppet-shown-spirit");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    auto* spirits = game.Find<EvilSpiritService>();
    auto* popup = game.Find<EvilSpiritPopup>();
    auto* button = game.Find<SpawnButton>();
    ASSERT_NE(spirits, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(button, nullptr);
    auto& texts = game.engine.Scenes().ActiveScene()->Container().Resolve<LocalizationDatabase>();
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        game.SetLanguage(language);
        game.Command("evilSpirit.spawn Imp false");
        ASSERT_TRUE(spirits->IsSpiritSpawned());
        for (int taps = 0; spirits->IsSpiritSpawned() && taps < 400; ++taps) {
            button->TapEvilSpirit();
            game.Frames(1);
        }
        game.Frames(30);
        ASSERT_TRUE(Shown(popup));
        int dolls = 0;
        for (const auto* list : {&popup->RewardForFree(), &popup->RewardForAd()}) {
            for (const GameResource& good : *list) {
                const auto* doll = dynamic_cast<const UnitResource*>(good.get());
                if (doll == nullptr) continue;
                std::string expected = texts.GetLocalizeText("DollLevelShort", language);
                ASSERT_NE(expected.find("{level}"), std::string::npos);
                expected.replace(expected.find("{level}"), 7, std::to_string(doll->Level));
                bool found = false;
                for (auto* text : game.engine.Scenes().ActiveScene()->FindObjectsOfType<engine::ui::Text>()) {
                    found = found || (text->Name() == "Amount" && Shown(text) && text->GetText() == expected);
                }
                EXPECT_TRUE(found) << expected;
                ++dolls;
            }
        }
        EXPECT_EQ(dolls, 2) << "a doll in the free reward and one in the ad reward";
        popup->ButtonFree();
        game.Frames(30);
    }
}


// The texts of the shown controls of that name under root.
std::vector<std::string> ShownTexts(engine::Object& root, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& child : root.Children()) {
        if (auto* text = dynamic_cast<engine::ui::Text*>(child.get());
            text != nullptr && child->Name() == name && Shown(text)) {
            texts.push_back(text->GetText());
        }
        for (std::string& below : ShownTexts(*child, name)) texts.push_back(std::move(below));
    }
    return texts;
}

// Once the artifact strip is open its button leads to the artifact window:
// the closed artifacts' offers carry their units (the alchemy set's pace
// "x1.6", the scroll's gift chance "10%"); the demonic book's row and its
// upgrade panel list only the loot its next level asks, never a "0/0".
TEST(ShownInGameTest, TheArtifactWindowShowsUnitsAndOnlyTheLootAsked) {
    engine::io::testing::TempFolder folder("poppet-shown-artifacts");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    game.Command("unit.spawn 1 5");
    game.Frames(120);
    if (auto* hooray = game.ShownNamed<engine::ui::Button>("Main")) game.Tap(*hooray);
    auto* open = game.ShownNamed<engine::ui::Button>("Artifact0");
    ASSERT_NE(open, nullptr) << "the artifact strip opens with a doll of level 5";
    game.Tap(*open);
    auto* window = game.Find<ArtifactLevelingThroughLootWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window));

    std::string descriptions;
    for (const std::string& text : ShownTexts(*window, "Description")) descriptions += text + "\n";
    EXPECT_NE(descriptions.find("x1.6"), std::string::npos) << descriptions;
    EXPECT_NE(descriptions.find("10%"), std::string::npos) << descriptions;

    engine::ui::Button* upgrade = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* row = FindUnder<engine::Object>(*window, "Row" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        if (!Shown(row)) continue;
        for (int k = 0; k < 3; ++k) {
            auto* count = FindUnder<engine::ui::Text>(*row, "Count" + std::to_string(k));
            ASSERT_NE(count, nullptr);
            if (!Shown(count)) continue;
            EXPECT_NE(count->GetText().substr(count->GetText().find('/')), "/0") << "row " << i;
            upgrade = FindUnder<engine::ui::Button>(*row, "Accept");
        }
    }
    ASSERT_NE(upgrade, nullptr) << "the demonic book asks loot for its next level";
    game.Tap(*upgrade);
    auto* panel = FindUnder<engine::Object>(*window, "UpgradePanel");
    ASSERT_TRUE(Shown(panel));
    int rows = 0;
    for (int k = 0; k < 3; ++k) {
        auto* frame = FindUnder<engine::Object>(*panel, "Loot" + std::to_string(k));
        ASSERT_NE(frame, nullptr);
        if (!Shown(frame)) continue;
        ++rows;
        auto* count = FindUnder<engine::ui::Text>(*frame, "Count");
        ASSERT_NE(count, nullptr);
        EXPECT_NE(count->GetText().substr(count->GetText().find('/')), "/0") << "panel row " << k;
    }
    EXPECT_GE(rows, 1);
}


// A level-up reached before any doll earns offers no coins of 0: the window
// lists only what it gives.
TEST(ShownInGameTest, ALevelUpAtNoIncomeOffersNoCoinsOfZero) {
    engine::io::testing::TempFolder folder("poppet-shown-level-up");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    auto* window = game.Find<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    game.Command("level.up");
    ASSERT_TRUE(window->IsOpen());
    const std::vector<std::string> tiles = ShownTexts(*window, "Text");
    EXPECT_FALSE(tiles.empty()) << "the level-up still offers its crystals";
    for (const std::string& text : tiles) EXPECT_NE(text, "0");
}

// The artifact window's loot button opens the loot held: each piece shows
// its name under its picture, in the language of the moment.
TEST(ShownInGameTest, TheLootWindowNamesEachPiece) {
    engine::io::testing::TempFolder folder("poppet-shown-loot");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    game.Command("unit.spawn 1 5");
    game.Command("loot.add.all 3");
    game.Frames(120);
    if (auto* hooray = game.ShownNamed<engine::ui::Button>("Main")) game.Tap(*hooray);
    auto* open = game.ShownNamed<engine::ui::Button>("Artifact0");
    ASSERT_NE(open, nullptr);
    game.Tap(*open);
    auto* toLoot = game.ShownNamed<engine::ui::Button>("ToInventory");
    ASSERT_NE(toLoot, nullptr);
    game.Tap(*toLoot);
    auto* window = game.Find<LootInventoryWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window));
    auto& texts = game.engine.Scenes().ActiveScene()->Container().Resolve<LocalizationDatabase>();
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        game.SetLanguage(language);
        const auto& panels = window->LootPanels();
        ASSERT_FALSE(panels.empty());
        const std::vector<std::string> names = ShownTexts(*window, "Name");
        ASSERT_EQ(names.size(), panels.size());
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(names[i], texts.GetLocalizeText(panels[i].nameKey, language)) << i;
            EXPECT_FALSE(names[i].empty()) << i;
        }
    }
}

// The god card book's photo-album button says the album is not open yet, on
// a plate of its own above the first goddess card, not over it.
TEST(ShownInGameTest, TheAlbumNoticeStandsClearOfTheGoddessCard) {
    engine::io::testing::TempFolder folder("poppet-shown-album");
    ShownGame game(folder.Path());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    auto* open = game.Named<engine::ui::Button>("AltarButton");
    ASSERT_NE(open, nullptr);
    game.Tap(*open);
    auto* almanac = game.ShownNamed<engine::ui::Button>("Almanac");
    ASSERT_NE(almanac, nullptr);
    game.Tap(*almanac);
    auto* book = game.Find<CharacterCardsWindow>();
    ASSERT_TRUE(Shown(book));
    auto* album = FindUnder<engine::ui::Button>(*book, "PhotoAlbum");
    ASSERT_NE(album, nullptr);
    game.Tap(*album);
    auto& texts = game.engine.Scenes().ActiveScene()->Container().Resolve<LocalizationDatabase>();
    auto* plate = FindUnder<engine::ui::Image>(*book, "NoticePlate");
    ASSERT_TRUE(Shown(plate)) << "the notice has a plate of its own";
    auto* notice = FindUnder<engine::ui::Text>(*plate, "Notice");
    ASSERT_TRUE(Shown(notice));
    EXPECT_EQ(notice->GetText(), texts.GetTextInCurrentLocale("GodPhotoAlbumNotOpenYet"));
    auto* card = FindUnder<engine::ui::RectTransform>(*book, "Card0");
    ASSERT_NE(card, nullptr);
    game.frontEnd->Canvases().Refresh();
    const engine::render::RectF a = plate->Rect();
    const engine::render::RectF b = card->Rect();
    const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    EXPECT_FALSE(overlap) << "notice at y " << a.y << ".." << a.y + a.h << ", card from y " << b.y;
}

}  // namespace
}  // namespace game::testing
