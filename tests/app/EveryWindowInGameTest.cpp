#include "data/localization/LocalizationDatabase.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "shell/settings/SettingsService.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/module/Window.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TableTexts.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

namespace ui = engine::ui;
using engine::render::RectF;

// The texts and buttons a window shows, in hierarchy order.
struct Shown {
    std::vector<ui::Text*> texts;
    std::vector<ui::Button*> buttons;
};

void Collect(engine::Object& object, Shown& shown) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* text = dynamic_cast<ui::Text*>(&object)) shown.texts.push_back(text);
    if (auto* button = dynamic_cast<ui::Button*>(&object)) shown.buttons.push_back(button);
    for (const std::shared_ptr<engine::Object>& child : object.Children()) Collect(*child, shown);
}

ui::RectTransform* FindUnder(engine::Object& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) {
        if (auto* element = dynamic_cast<ui::RectTransform*>(&object)) return element;
    }
    for (const std::shared_ptr<engine::Object>& child : object.Children()) {
        if (ui::RectTransform* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

bool IsAtOrBelow(const engine::Object* object, const engine::Object* ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

// Where a text's letters are drawn: its laid-out size placed in its box as
// its alignment says, in canvas pixels.
RectF InkBox(const ui::Text& text) {
    const RectF box = text.Rect();
    const engine::Vec2 scale = text.WorldScale();
    const float w = text.Layout().size.x * scale.x;
    const float h = text.Layout().size.y * scale.y;
    float x = box.x;
    if (text.GetHorizontalAlignment() == ui::HorizontalAlignment::Center) x += (box.w - w) / 2;
    if (text.GetHorizontalAlignment() == ui::HorizontalAlignment::Right) x += box.w - w;
    float y = box.y;
    if (text.GetVerticalAlignment() == ui::VerticalAlignment::Middle) y += (box.h - h) / 2;
    if (text.GetVerticalAlignment() == ui::VerticalAlignment::Bottom) y += box.h - h;
    return {x, y, w, h};
}

bool Overlap(const RectF& a, const RectF& b, float margin) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > margin && h > margin;
}

// True when the element's centre is on the screen and inside every parent
// that clips what it holds (a scroll view's viewport).
bool Visible(const ui::RectTransform& element) {
    const RectF box = element.Rect();
    const float x = box.x + box.w / 2;
    const float y = box.y + box.h / 2;
    if (x < 0 || y < 0 || x > 1080 || y > 1920) return false;
    for (const engine::Object* up = element.Parent(); up != nullptr; up = up->Parent()) {
        const auto* clip = dynamic_cast<const ui::RectTransform*>(up);
        if (clip == nullptr || !clip->ClipsChildren()) continue;
        const RectF area = clip->Rect();
        if (x < area.x || y < area.y || x > area.x + area.w || y > area.y + area.h) return false;
    }
    return true;
}

std::string Quote(const ui::Text& text) {
    std::string plain = PlainText(text.GetText());
    std::replace(plain.begin(), plain.end(), '\n', ' ');
    return text.Name() + " \"" + plain + "\"";
}

// What one window showed and where it fell short.
struct WindowCheck {
    std::string id;
    std::size_t texts = 0;
    std::size_t buttons = 0;
    std::string closedBy;
    std::vector<std::string> faults;
};

// The faults of the texts a window shows: words not from the table, a text
// larger than its box or with a word broken across lines, texts drawn over
// each other.
void CheckTexts(const Shown& shown, const LocalizationDatabase& table, const std::string& language,
                const engine::render::IFontMetrics& metrics, WindowCheck& check) {
    std::vector<const ui::Text*> drawn;
    for (const ui::Text* text : shown.texts) {
        const std::string plain = PlainText(text->GetText());
        if (plain.find_first_not_of(" \n") == std::string::npos || !Visible(*text)) continue;
        drawn.push_back(text);
        if (HoldsWords(text->GetText()) && !FromTable(text->GetText(), table, language)) {
            check.faults.push_back(Quote(*text) + " is not a text of the localization table");
        }
        const engine::Vec2 box = text->RectSize();
        const engine::Vec2 size = text->Layout().size;
        if (size.x > box.x + 2 || size.y > box.y + 2) {
            std::ostringstream out;
            out << Quote(*text) << " is " << size.x << "x" << size.y << " in a box of " << box.x << "x" << box.y;
            check.faults.push_back(out.str());
        }
        if (text->WordWrap() && text->Layout().lines.size() > 1) {
            std::istringstream words(plain);
            for (std::string word; words >> word;) {
                if (metrics.MeasureWidth(word, text->LaidOutFontSize(), text->Bold()) > box.x + 1) {
                    check.faults.push_back(Quote(*text) + " breaks the word \"" + word + "\" across lines");
                }
            }
        }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (IsAtOrBelow(drawn[i], drawn[j]) || IsAtOrBelow(drawn[j], drawn[i])) continue;
            if (Overlap(InkBox(*drawn[i]), InkBox(*drawn[j]), 3)) {
                check.faults.push_back(Quote(*drawn[i]) + " is drawn over " + Quote(*drawn[j]));
            }
        }
    }
}

// Every button shown answers a tap: something listens to it, and a tap at
// its centre reaches it.
void CheckButtons(ShippedGame& game, const Shown& shown, WindowCheck& check) {
    ui::CanvasSystem& canvases = game.frontEnd->Canvases();
    for (ui::Button* button : shown.buttons) {
        const RectF rect = button->Rect();
        if (!Visible(*button) || !button->Interactable()) continue;
        // A drop-down opens its list itself.
        const bool ownHandler = dynamic_cast<ui::Dropdown*>(button) != nullptr;
        if (!ownHandler && button->OnClick().ListenerCount() == 0) {
            check.faults.push_back("the button " + button->Name() + " has no handler");
        }
        const ui::Hit hit = canvases.RaycastUi({rect.x + rect.w / 2, rect.y + rect.h / 2});
        const bool reached = hit.Valid() && (IsAtOrBelow(hit.element.Get(), button) ||
                                             (hit.handler.Alive() && hit.handler.Get() == button));
        if (!reached) {
            check.faults.push_back("a tap on the button " + button->Name() + " reaches " +
                                   (hit.Valid() ? hit.element.Get()->Name() : std::string("nothing")));
        }
    }
}

// Windows that show nothing without a subject, opened as the game opens
// them: the console lines that do it.
const std::map<std::string_view, std::vector<std::string>> kOpenedBy = {
    {"PolaroidMinigameWindow", {"character.setLevel 1 5", "character.polaroidMinigame.open 1 1"}},
    {"DollOfferPopup", {"unit.spawnBox 1 BlueOffer 5", "unit.tapBox BlueOffer"}},
    {"GuidePopup", {"tutor.guide artifacts"}},
    {"OfferAcceptPopup", {"boosterOffer.create GoldBooster"}},
    {"NoAdsIAPOfferPopup", {"iap.noAds"}},
    {"ReceiveOfferPopup", {"iap.receivePopup gods_max_pack"}},
    {"RoyalOfferPopup", {"unit.spawn 3 1", "offer.call RoyalOffer"}},
    {"PhotoPackWindow", {"offer.call PhotoPackOffer"}},
    // A chest lands on the field within the second and its popup comes by the
    // popup queue's tick ("offer.isReady" only waits).
    {"LootChestOfferPopup",
     {"offer.call LootChestOffer", "offer.isReady", "unit.tapBox LOOT_CHEST_OFFER", "offer.isReady"}},
    {"LootChestRewardPopup",
     {"crystal.add 500", "offer.call LootChestOffer", "offer.isReady", "unit.tapBox LOOT_CHEST_OFFER",
      "offer.isReady", "lootChest.buy"}},
    {"EnergyChestOfferPopup",
     {"offer.call EnergyChestOffer", "offer.isReady", "unit.tapBox ENERGY_CHEST", "offer.isReady"}},
    {"StarterChestOfferPopup",
     {"unit.delete.all", "unit.spawnBox 1 STARTER_CHEST_OFFER 0", "unit.tapBox STARTER_CHEST_OFFER"}},
    {"ArtifactChestOfferPopup",
     {"unit.delete.all", "unit.spawnBox 1 ARTIFACT_CHEST_OFFER 0", "unit.tapBox ARTIFACT_CHEST_OFFER"}},
    {"FastGrowthOfferPopup",
     {"unit.delete.all", "unit.spawnBox 1 FAST_GROWTH_OFFER 0", "unit.tapBox FAST_GROWTH_OFFER"}},
};

// Opens the window as the window manager (or, for one that needs a subject,
// the game) does, checks what it shows and closes it by its close control
// and the back key.
WindowCheck CheckWindow(ShippedGame& game, const std::string& id, const LocalizationDatabase& table,
                        const std::string& language) {
    WindowCheck check;
    check.id = id;
    WindowManager& windows = game.Windows();
    const auto open = [&game, &windows, &id] {
        if (const auto by = kOpenedBy.find(id); by != kOpenedBy.end()) {
            // Half a second apart, as a tester types them: a doll spawned by
            // one line has landed when the next one taps it.
            for (std::size_t i = 0; i < by->second.size(); ++i) {
                if (i > 0) game.Frames(30);
                game.Console().Execute(by->second[i]);
            }
        } else {
            windows.ShowCreatedWindow(id, true, false);
        }
    };
    open();
    engine::Handle<window_module::Window> handle = windows.GetWindow(window_module::WindowQuery(id));
    game.Frames(45);
    // A window that opens through the popup queue is found once it is open.
    if (!handle.Alive()) handle = windows.GetWindow(window_module::WindowQuery(id));
    window_module::Window* window = handle.Get();
    if (window == nullptr || !windows.WindowIsOpen(id) || !window->ActiveInHierarchy()) {
        check.faults.push_back("it did not open");
        return check;
    }
    game.frontEnd->Canvases().Refresh();
    Shown shown;
    Collect(*window, shown);
    check.texts = shown.texts.size();
    check.buttons = shown.buttons.size();
    if (shown.texts.empty() && shown.buttons.empty()) check.faults.push_back("it has no view");
    CheckTexts(shown, table, language, game.frontEnd->Canvases().FontMetrics(), check);
    CheckButtons(game, shown, check);

    // The back key presses the window's close control (a full-screen
    // window's "Back"); a window without one waits for its own answer.
    ui::RectTransform* close = FindUnder(*window, "Close");
    if (close == nullptr) close = FindUnder(*window, "Back");
    game.PressBack();
    game.Frames(45);
    const bool closedByBack = !windows.WindowIsOpen(id);
    if (close == nullptr) {
        check.closedBy = closedByBack ? "the back key" : "its own buttons only (the back key leaves it open)";
        if (closedByBack) check.faults.push_back("the back key closes it though it has no close control");
    } else {
        if (!closedByBack) check.faults.push_back("the back key does not close it");
        // What its closing led to (the god book after a god's window) goes first.
        game.CloseWindows(20);
        open();
        game.Frames(45);
        close = FindUnder(*window, close->Name());
        if (close == nullptr) {
            check.faults.push_back("its close control is gone when it opens again");
        } else {
            const RectF rect = close->Rect();
            game.Tap({rect.x + rect.w / 2, rect.y + rect.h / 2});
            game.Frames(45);
            if (windows.WindowIsOpen(id)) {
                check.faults.push_back("its close control does not close it");
            } else {
                check.closedBy = "its close control and the back key";
            }
        }
    }
    game.CloseWindows(20);
    return check;
}

// Windows drawn inside another one, checked there: the doll shop's rows are
// the shop window's first tab.
constexpr std::pair<std::string_view, std::string_view> kDrawnInside[] = {{"UnitShop", "ShopPopup"}};

class EveryWindowInGameTest : public ::testing::TestWithParam<const char*> {};

// Every window the window manager holds, opened in the shipped game in each
// language: it builds its view, every button it shows is wired and can be
// tapped, every text is the table's, fits its box and lies over no other
// text, and it closes by its close control and by the back key (one that
// must be answered, with no close control, stays open at the back key). A
// window added later is checked as soon as it registers itself.
TEST_P(EveryWindowInGameTest, OpensShowsItsTableTextsInTheirBoxesAndCloses) {
    const std::string language = GetParam();
    engine::io::testing::TempFolder folder("poppet-every-window");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    game.CloseWindows();
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto& settings = scene.Container().Resolve<SettingsService>();
    SettingsData data = settings.GetData();
    data.language = language;
    settings.ChangeSettings(data, true);
    game.Frames(5);
    const auto& table = scene.Container().Resolve<LocalizationDatabase>();

    const std::vector<std::string> ids = game.Windows().CreatedWindowIds();
    ASSERT_GT(ids.size(), 20u) << "the game's windows registered themselves";
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const auto inside = std::find_if(std::begin(kDrawnInside), std::end(kDrawnInside),
                                         [&id](const auto& pair) { return pair.first == id; });
        if (inside != std::end(kDrawnInside)) {
            std::cout << "[window " << language << "] " << id << ": drawn in " << inside->second << ", checked there\n";
            continue;
        }
        const WindowCheck check = CheckWindow(game, id, table, language);
        std::cout << "[window " << language << "] " << id << ": " << check.texts << " texts, " << check.buttons
                  << " buttons checked; closed by " << (check.closedBy.empty() ? "-" : check.closedBy) << "\n";
        for (const std::string& fault : check.faults) ADD_FAILURE() << id << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindowInGameTest, ::testing::Values("Ru", "En"));

}  // namespace
}  // namespace game::testing
