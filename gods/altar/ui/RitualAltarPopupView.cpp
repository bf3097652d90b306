/*
 * Creates the altar window's widgets once, then shows, hides and refills them from the popup's
 * state. Build makes the tree, has BuildCard fill both cards with the widgets for all their
 * states, and wires the clicks back to the popup. Update calls Redraw on each frame the popup is
 * active, and Redraw passes both cards to RedrawCard. State comes from the popup's getters and
 * clicks go to its handlers, so the view holds no ritual state. Its shown... members record what
 * some labels and sprites were last made from, so these are remade only on a change.
 */
#include "gods/altar/ui/RitualAltarPopupView.h"

#include "data/localization/LocalizeUi.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "field/art/DollArt.h"
#include "gods/MetaGameService.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "gods/ui/art/GodArt.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Side of a square goods tile. The card rows step by 140, which leaves 20 between neighbouring
// tiles.
constexpr float kTile = 120.0f;
// The captions of the bonus tile of a running ritual: the bonus of a skip,
// or the premium altar's bonus that comes with every ritual.
constexpr const char* kBonusForSkipKey = "RitualAltarBonusForSkip";
constexpr const char* kBonusPremiumKey = "RitualAltarBonusPremium";
// Number of counter cells created up front. Redraw shows as many of them as the ritual count
// needs, so a needed count above ten still shows ten.
constexpr int kCells = 10;
// The doll of the running ritual: its pulse's scale and the seconds of one
// pulse (grow for half, shrink for half).
constexpr float kUnitAnimationScale = 1.1f;
constexpr float kUnitAnimationTime = 3.0f;

// Places the tile from the parent's top left corner and builds its content at the same size, so x
// and y are plain card coordinates.
RitualGoodPresenter& AddTile(engine::Object& parent, const art::SpriteLibrary* library, float x, float y,
                             const std::string& name) {
    auto& tile = parent.AddChild<RitualGoodPresenter>(name);
    tile.Place({0, 0}, {x, y}, {kTile, kTile}, {0, 0});
    tile.Build(library, kTile);
    return tile;
}

}  // namespace

// Adds the view as a child of the popup. The popup, goods and library are kept as raw pointers and
// read on later frames, so they must outlive the view; the widgets are kept as handles, which
// Redraw checks before use.
RitualAltarPopupView& RitualAltarPopupView::Build(RitualAltarPopup& popup, const GameResourceService& goods,
                                                  const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<RitualAltarPopupView>();
    view.SetSortingOrder(500);
    view.popup_ = &popup;
    view.goods_ = &goods;
    // Must be set before the cards are made, because BuildCard takes its library from art_ and not
    // from a parameter.
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;

    const PopupFrame frame = AddPopupFrame(view, lib,
                                           {.size = {1020, 1820},
                                            .headerWidth = 620,
                                            .titleKey = "RitualAltarLabelRitual",
                                            .dim = {0.08f, 0.02f, 0.12f, 0.75f}});
    auto& panel = *frame.panel;
    auto& back = AddCloseButton(panel, lib, 110, 18, "Back");
    // The god card book, in the corner facing the close button.
    auto& almanac = AddButton(panel, lib, "Blue", "", 0, "Almanac");
    almanac.Place({0, 0}, {20, 20}, {110, 110}, {0, 0});
    AddImage(almanac, lib, art::kStarIcon, {1, 1, 1, 1}, "Icon").Stretch(18, 18, 18, 18);
    view.back_ = back.GetHandle<ui::Button>();
    view.almanac_ = almanac.GetHandle<ui::Button>();

    // The altar: its stone, the goddess standing on it or the offered doll pulsing.
    auto& altar = AddImage(panel, lib, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Altar");
    altar.Place({0.5f, 0}, {0, 110}, {940, 380}, {0.5f, 0});
    view.background_ = altar.GetHandle<ui::Image>();
    // The goddess, the doll and the head start with the placeholder sprite; Redraw puts in the
    // real one once it knows the goddess or the order.
    auto& goddess = AddImage(altar, lib, art::kMissing, {1, 1, 1, 1}, "Goddess");
    goddess.Place({0.5f, 1}, {0, -10}, {300, 340}, {0.5f, 1});
    goddess.SetPreserveAspect(true);
    view.goddess_ = goddess.GetHandle<ui::Image>();
    auto& doll = AddImage(altar, lib, art::kMissing, {1, 1, 1, 1}, "RitualDoll");
    doll.Place({0.5f, 1}, {0, -30}, {220, 220}, {0.5f, 1});
    doll.SetPreserveAspect(true);
    view.ritualDoll_ = doll.GetHandle<ui::Image>();
    // One leg of the yoyo takes half the pulse: 3.0 / 2 = 1.5 seconds to grow to 1.1 and 1.5 to
    // shrink back. The tween is kept so that Redraw and OnDisable can play and pause it.
    view.dollPulse_ = engine::Tweens::Scale(doll, kUnitAnimationScale, kUnitAnimationTime / 2.0f)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    // Beside the offered doll, the goddess's head leads to her window.
    auto& goddessIcon = AddButton(altar, lib, "Purple", "", 0, "GoddessIcon");
    goddessIcon.Place({0, 1}, {30, -30}, {150, 150}, {0, 1});
    auto& head = AddImage(goddessIcon, lib, art::kMissing, {1, 1, 1, 1}, "Head");
    head.Stretch(12, 12, 12, 12);
    head.SetPreserveAspect(true);
    view.goddessIcon_ = goddessIcon.GetHandle<ui::Button>();
    view.goddessHead_ = head.GetHandle<ui::Image>();
    auto& upgrade = AddLocalizedButton(altar, lib, "Blue", "RitualAltarUpgradeSkills", 38, "UpgradeSkills");
    upgrade.Place({1, 1}, {-24, -24}, {250, 96}, {1, 1});
    view.upgradeSkills_ = upgrade.GetHandle<ui::Button>();
    auto& goddessLabel = AddText(altar, "", 40, kLight, ui::HorizontalAlignment::Left, "GoddessLabel");
    goddessLabel.Place({0, 0}, {24, 16}, {600, 60}, {0, 0});
    goddessLabel.SetAutoSize(26);
    goddessLabel.SetSpriteAsset(library.Asset(art::kDefaultSpriteAsset));
    goddessLabel.SetBold(true);
    goddessLabel.SetOutline({0.2f, 0.05f, 0.3f, 1}, 4);
    view.goddessLabel_ = goddessLabel.GetHandle<ui::Text>();

    // The ritual counter towards the count reward.
    auto& counter = AddImage(panel, lib, art::kPanelDark, {1, 1, 1, 1}, "Counter");
    counter.Place({0.5f, 0}, {0, 500}, {940, 150}, {0.5f, 0});
    auto& counterLabel = AddText(counter, "", 36, kLight, ui::HorizontalAlignment::Left, "CounterLabel");
    counterLabel.Place({0, 0}, {24, 10}, {700, 50}, {0, 0});
    view.counterLabel_ = counterLabel.GetHandle<ui::Text>();
    // Cells are 60 wide at a step of 72. The last one starts at 24 + 9 * 72 = 672 and ends at 732,
    // short of the reward tile, whose left edge is at 940 - 20 - 120 = 800.
    for (int i = 0; i < kCells; ++i) {
        auto& cell = AddImage(counter, lib, art::kBarFill, {1, 1, 1, 1}, "Cell" + std::to_string(i));
        cell.Place({0, 0}, {24.0f + i * 72.0f, 72}, {60, 56}, {0, 0});
        view.cells_.push_back(cell.GetHandle<ui::Image>());
    }
    auto& reward = counter.AddChild<RitualGoodPresenter>("CountReward");
    reward.Place({1, 0.5f}, {-20, 0}, {kTile, kTile}, {1, 0.5f});
    reward.Build(lib, kTile);
    view.countReward_ = reward.GetHandle<RitualGoodPresenter>();

    // Index 0 is the regular card and index 1 the special one; the click wiring and Redraw rely on
    // the same order. The cards start at 670 and 1190, so with a height of 500 there is a gap of
    // 20 between them.
    for (int i = 0; i < 2; ++i) {
        auto& card = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, i == 0 ? "RegularCard" : "SpecialCard");
        card.Place({0.5f, 0}, {0, 670.0f + i * 520.0f}, {940, 500}, {0.5f, 0});
        view.cards_[static_cast<std::size_t>(i)] = view.BuildCard(card, i == 1);
    }

    auto& premium = AddButton(panel, lib, "Purple", "", 0, "Premium");
    premium.Place({0.5f, 1}, {0, -24}, {940, 110}, {0.5f, 1});
    AddImage(premium, lib, art::kStarIcon, {1, 1, 1, 1}, "Star").Place({0, 0.5f}, {18, 0}, {76, 76}, {0, 0.5f});
    AddImage(premium, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Crystal").Place({0, 0.5f}, {110, 0}, {60, 60}, {0, 0.5f});
    auto& premiumPrice = AddText(premium, "", 44, kLight,
                                 ui::HorizontalAlignment::Left, "Price");
    premiumPrice.Place({0, 0}, {180, 0}, {160, 110}, {0, 0});
    premiumPrice.SetBold(true);
    // What the crystals buy, beside the price.
    auto& premiumDescription =
        AddFittedText(premium, lib, 38, kLight, ui::HorizontalAlignment::Left, "Description", 22);
    premiumDescription.Place({0, 0}, {350, 6}, {570, 98}, {0, 0});
    premiumDescription.SetOutline({0.25f, 0.08f, 0.35f, 1}, 3);
    view.premiumDescription_ = premiumDescription.GetHandle<ui::Text>();
    view.premium_ = premium.GetHandle<ui::Button>();
    view.premiumPrice_ = premiumPrice.GetHandle<ui::Text>();

    // The click handlers capture the popup as a raw pointer, so it must be alive whenever a click
    // can arrive. The subscriptions are collected in connections_ together with the view.
    RitualAltarPopup* window = &popup;
    auto& c = view.connections_;
    c.push_back(back.OnClick().Subscribe([window] { window->BackClick(); }));
    c.push_back(almanac.OnClick().Subscribe([window] { window->AlmanacClick(); }));
    c.push_back(goddessIcon.OnClick().Subscribe([window] { window->GodWindowClick(); }));
    // The upgrade button and the goddess's head share one handler, so both lead to the same
    // window.
    c.push_back(upgrade.OnClick().Subscribe([window] { window->GodWindowClick(); }));
    c.push_back(premium.OnClick().Subscribe([window] { window->BuyPremiumClick(); }));
    // Runs after the cards are built, since the button handles are dereferenced here without a
    // check. The special flag is captured by value, so each handler keeps the card it was made for
    // after the loop has moved on.
    for (int i = 0; i < 2; ++i) {
        const bool special = i == 1;
        Card& card = view.cards_[static_cast<std::size_t>(i)];
        c.push_back(card.start->OnClick().Subscribe([window, special] { window->StartClick(special); }));
        c.push_back(card.buy->OnClick().Subscribe([window, special] { window->BuyMissingClick(special); }));
        c.push_back(card.skip->OnClick().Subscribe([window, special] { window->SkipClick(special); }));
        c.push_back(card.collect->OnClick().Subscribe([window, special] { window->CollectClick(special); }));
        c.push_back(card.info->OnClick().Subscribe([window] { window->InfoClick(); }));
    }
    return view;
}

// Creates the widgets of the order, timer and reward views together, several of them on the same
// spot, and leaves it to RedrawCard to show the right ones. The returned Card holds handles only;
// the widgets themselves hang under the panel.
RitualAltarPopupView::Card RitualAltarPopupView::BuildCard(ui::Image& panel, bool special) {
    const art::SpriteLibrary* lib = art_;
    Card card;
    card.panel = panel.GetHandle<ui::Image>();
    auto& info = AddButton(panel, lib, "Blue", "?", 34, "Info");
    info.Place({0, 0}, {24, 12}, {64, 64}, {0, 0});
    card.info = info.GetHandle<ui::Button>();
    auto& title = AddLocalizedText(panel, special ? "RitualAltarSpecialOrderTitle" : "RitualAltarRegularOrderTitle", 40,
                                   kInk, ui::HorizontalAlignment::Left, "Title");
    title.Place({0, 0}, {104, 14}, {520, 56}, {0, 0});
    title.SetBold(true);
    card.title = title.GetHandle<ui::Text>();
    auto& timer = AddText(panel, "", 40, {0.75f, 0.2f, 0.35f, 1}, ui::HorizontalAlignment::Right, "Timer");
    timer.Place({1, 0}, {-30, 14}, {210, 56}, {1, 0});
    timer.SetBold(true);
    card.timer = timer.GetHandle<ui::Text>();
    auto& timerIcon = AddImage(panel, lib, art::kTimerIcon, {1, 1, 1, 1}, "TimerIcon");
    timerIcon.Place({1, 0}, {-250, 16}, {50, 50}, {1, 0});
    card.timerIcon = timerIcon.GetHandle<ui::Image>();
    // Two rows of kTiles tiles, the asked goods at y 90 and the rewards at y 250. The columns are
    // at x 30, 170, 310 and 450, so a row ends at 570, left of the buy button, which starts at 940
    // - 30 - 300 = 610.
    for (int i = 0; i < kTiles; ++i) {
        card.asked[static_cast<std::size_t>(i)] =
            AddTile(panel, lib, 30.0f + i * 140.0f, 90, "Asked" + std::to_string(i)).GetHandle<RitualGoodPresenter>();
        card.rewards[static_cast<std::size_t>(i)] =
            AddTile(panel, lib, 30.0f + i * 140.0f, 250, "Reward" + std::to_string(i)).GetHandle<RitualGoodPresenter>();
    }
    // Takes the place of the first asked tile. The two don't collide because asked tiles show in
    // the ORDER view and the bonus in the TIMER view.
    card.bonus = AddTile(panel, lib, 30, 90, "Bonus").GetHandle<RitualGoodPresenter>();
    auto& bonusCaption = AddText(panel, "", 40, kInk, ui::HorizontalAlignment::Left, "BonusCaption");
    bonusCaption.Place({0, 0}, {170, 90}, {420, kTile}, {0, 0});
    bonusCaption.SetBold(true);
    bonusCaption.SetAutoSize(24);
    // The skip caption is just the starting key; RedrawCard swaps it for the premium one when a
    // ritual runs on a premium altar.
    card.bonusCaption = Localize(bonusCaption, kBonusForSkipKey).GetHandle<LocalizeUi>();
    auto& asks = AddImage(panel, lib, art::kPlusIcon, {1, 1, 1, 1}, "RewardMark");
    asks.Place({0, 0}, {0, 236}, {36, 36}, {0, 0});
    // Start, skip and collect have the same anchor, offset and size. RedrawCard ties each to a
    // different view type, so at most one of them is visible.
    auto& start = AddLocalizedButton(panel, lib, "Green", "RitualAltarLabelRitual", 44, "Start");
    start.Place({1, 1}, {-30, -30}, {300, 120}, {1, 1});
    card.start = start.GetHandle<ui::Button>();
    auto& buy = AddButton(panel, lib, "Blue", "", 0, "BuyMissing");
    buy.Place({1, 0}, {-30, 100}, {300, 110}, {1, 0});
    AddImage(buy, lib, art::kPlusIcon, {1, 1, 1, 1}, "Plus").Place({0, 0.5f}, {14, 0}, {56, 56}, {0, 0.5f});
    AddImage(buy, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Crystal").Place({0, 0.5f}, {80, 0}, {56, 56}, {0, 0.5f});
    auto& buyPrice = AddText(buy, "", 42, kLight, ui::HorizontalAlignment::Left, "Price");
    buyPrice.Place({0, 0}, {146, 0}, {150, 110}, {0, 0});
    buyPrice.SetBold(true);
    card.buy = buy.GetHandle<ui::Button>();
    card.buyPrice = buyPrice.GetHandle<ui::Text>();
    auto& skip = AddButton(panel, lib, "Orange", "", 0, "Skip");
    skip.Place({1, 1}, {-30, -30}, {300, 120}, {1, 1});
    auto& skipIcon = AddImage(skip, lib, art::kAdIcon, {1, 1, 1, 1}, "Icon");
    skipIcon.Place({0, 0.5f}, {20, 0}, {70, 70}, {0, 0.5f});
    auto& skipPrice = AddText(skip, "", 44, kLight, ui::HorizontalAlignment::Left, "Price");
    skipPrice.Place({0, 0}, {100, 0}, {190, 120}, {0, 0});
    skipPrice.SetBold(true);
    // Lies over the price text. RedrawCard activates the price for a crystal skip and this label
    // otherwise, never both.
    auto& skipLabel = AddText(skip, "", 40, kLight, ui::HorizontalAlignment::Left, "Label");
    skipLabel.Place({0, 0}, {96, 0}, {196, 120}, {0, 0});
    skipLabel.SetBold(true);
    skipLabel.SetAutoSize(22);
    card.skipLabel = Localize(skipLabel, "RitualAltarButtonBonus").GetHandle<LocalizeUi>();
    card.skip = skip.GetHandle<ui::Button>();
    card.skipIcon = skipIcon.GetHandle<ui::Image>();
    card.skipPrice = skipPrice.GetHandle<ui::Text>();
    auto& collect = AddLocalizedButton(panel, lib, "Yellow", "RitualAltarButtonCollect", 46, "Collect");
    collect.Place({1, 1}, {-30, -30}, {300, 120}, {1, 1});
    card.collect = collect.GetHandle<ui::Button>();
    return card;
}

// Polls instead of listening for changes: whatever the popup's getters return is on screen by the
// next update. Nothing is redrawn while the popup is hidden.
void RitualAltarPopupView::Update(const engine::FrameTime&) {
    if (popup_->ActiveInHierarchy()) Redraw();
}

// Update no longer reaches Redraw once the popup is hidden, so the pulse has to be paused here.
// The next Redraw with a ritual on the altar plays it again.
void RitualAltarPopupView::OnDisable() { dollPulse_.Pause(); }

void RitualAltarPopupView::Redraw() {
    RitualAltarPopup& popup = *popup_;
    const int goddess = popup.GoddessIndex();
    const MetaCharacterData* god = popup.Gods().GetCharacterByIndex(goddess);
    // True when both orders exist and at least one card is running or waiting to be collected. It
    // switches the altar from the goddess to the doll and the head button.
    const bool ritual = popup.Order(false) != nullptr && popup.Order(true) != nullptr &&
                        (popup.CardView(false) == RitualAltarPopup::EViewType::TIMER ||
                         popup.CardView(false) == RitualAltarPopup::EViewType::REWARD ||
                         popup.CardView(true) == RitualAltarPopup::EViewType::TIMER ||
                         popup.CardView(true) == RitualAltarPopup::EViewType::REWARD);
    if (auto* image = goddess_.Get()) {
        image->SetActive(!ritual);
        if (god != nullptr) {
            engine::render::SpriteRef sprite = Sprite(art_, god_art::BodyId(god->id));
            // A goddess without body art gets the skull icon. With no character data the sprite
            // stays as it was.
            image->SetSprite(sprite ? sprite : Sprite(art_, art::kSkullIcon));
        }
    }
    if (ritual) {
        dollPulse_.Play();
    } else {
        dollPulse_.Pause();
    }
    SetShown(goddessIcon_, ritual);
    // The head sprite is looked up again only when the goddess index changes. The index is
    // recorded only once character data is there, so a frame without it is simply retried on the
    // next one.
    if (auto* head = goddessHead_.Get(); head != nullptr && god != nullptr && shownHeadGoddess_ != goddess) {
        shownHeadGoddess_ = goddess;
        engine::render::SpriteRef sprite = Sprite(art_, god_art::HeadId(god->id));
        head->SetSprite(sprite ? sprite : Sprite(art_, art::kSkullIcon));
    }
    // Applied every frame, so these four buttons lock and unlock as soon as the popup's answer
    // changes. RedrawCard applies the same answer to the info buttons.
    const bool free = popup.NonOrderButtonsInteractable();
    for (auto* handle : {&goddessIcon_, &upgradeSkills_, &back_, &almanac_}) {
        if (auto* button = handle->Get()) button->SetInteractable(free);
    }
    if (auto* image = ritualDoll_.Get()) {
        image->SetActive(ritual);
        // The special order supplies the doll when its card is in TIMER or REWARD, even if the
        // regular card is too; otherwise the regular order does.
        const bool special = popup.CardView(true) == RitualAltarPopup::EViewType::TIMER ||
                             popup.CardView(true) == RitualAltarPopup::EViewType::REWARD;
        if (const auto& order = popup.Order(special)) {
            // Keeps the level within the dolls that have art: 0 becomes 1, and anything above
            // art::kDollCount becomes the last doll.
            image->SetSprite(Sprite(art_, art::DollSpriteId(std::clamp(order->AskedUnitLevel(), 1, art::kDollCount))));
        }
    }
    if (auto* label = goddessLabel_.Get(); label != nullptr && god != nullptr) {
        const int points = god->skillPoints;
        // The text depends on the goddess, her skill points and the popup's text version, so a
        // change in any of the three rebuilds it. The recorded values start at -1, which makes the
        // first redraw set the text.
        if (goddess != shownLabelGoddess_ || points != shownSkillPoints_ || popup.TextsVersion() != shownLabelTexts_) {
            shownLabelGoddess_ = goddess;
            shownSkillPoints_ = points;
            shownLabelTexts_ = popup.TextsVersion();
            label->SetText(popup.GoddessLabelText());
        }
    }
    if (auto* image = background_.Get()) {
        image->SetColor(popup.IsPremium() ? engine::Color{1, 0.9f, 0.6f, 1} : engine::Color{1, 1, 1, 1});
    }
    const auto [done, needed] = popup.RitualCounter();
    // Rebuilds the caption only when a count or the text version has changed. A new input to
    // CounterText would have to join this comparison, or the caption would go stale.
    if (auto* label = counterLabel_.Get();
        label != nullptr && (done != shownDone_ || needed != shownNeeded_ || popup.TextsVersion() != shownTextsVersion_)) {
        shownDone_ = done;
        shownNeeded_ = needed;
        shownTextsVersion_ = popup.TextsVersion();
        label->SetText(popup.CounterText());
    }
    // With 3 done of 7 needed, cells 0 to 2 are gold, 3 to 6 are dark and 7 to 9 are hidden.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (auto* cell = cells_[i].Get()) {
            cell->SetActive(static_cast<int>(i) < needed);
            cell->SetColor(static_cast<int>(i) < done ? engine::Color{1, 0.8f, 0.3f, 1} : engine::Color{0.3f, 0.2f, 0.4f, 1});
        }
    }
    if (auto* tile = countReward_.Get()) {
        // Needs both a positive target and a reward. The pointer is tested again below before it
        // is dereferenced, since there may be no reward at all.
        tile->SetActive(needed > 0 && popup.Altar().RewardForNumberOfRituals() != nullptr);
        if (const Good* good = popup.Altar().RewardForNumberOfRituals()) tile->Initialize(*good, *goods_);
    }
    // The offer disappears as soon as the altar is premium, and also whenever the popup reports it
    // inactive.
    SetShown(premium_, !popup.IsPremium() && popup.OfferActive());
    if (auto* t = premiumPrice_.Get()) t->SetText(std::to_string(popup.Altar().GetPremiumAltarCostCrystals()));
    if (auto* t = premiumDescription_.Get()) t->SetText(popup.PremiumDescriptionText());
    for (int i = 0; i < 2; ++i) RedrawCard(cards_[static_cast<std::size_t>(i)], i == 1);
}

// Sets one card to its current view type. Visibility is worked out anew on every call, so nothing
// has to be undone when the view type changes; only the bonus caption and the skip button's
// content are cached.
void RitualAltarPopupView::RedrawCard(Card& card, bool special) {
    RitualAltarPopup& popup = *popup_;
    const bool shown = popup.CardShown(special);
    SetShown(card.panel, shown);
    // The order is dereferenced below without a check, so CardShown may be true only while
    // Order(special) is set.
    if (!shown) return;
    const auto view = popup.CardView(special);
    using V = RitualAltarPopup::EViewType;
    const auto& order = popup.Order(special);
    const std::string timerText = popup.TimerText(special);
    if (auto* t = card.timer.Get()) t->SetText(timerText);
    // An empty timer text means there is no time to show, so the icon goes too.
    SetShown(card.timerIcon, !timerText.empty());

    std::vector<Good> asked = order->GetOrder();
    const std::vector<bool> has = popup.HasAsked(special);
    for (std::size_t i = 0; i < card.asked.size(); ++i) {
        RitualGoodPresenter* tile = card.asked[i].Get();
        if (tile == nullptr) continue;
        // The gold tile follows the goods only when the order costs gold.
        const bool costs = order->GetCost() > engine::LargeNumber(0);
        // With two goods and a gold cost, tiles 0 and 1 show the goods, tile 2 the gold, and tile
        // 3 is hidden. Goods and gold together have to fit into kTiles tiles.
        const bool used = view == V::ORDER && (i < asked.size() || (i == asked.size() && costs));
        tile->SetActive(used);
        if (!used) continue;
        if (i < asked.size()) {
            tile->Initialize(asked[i], *goods_);
        } else {
            tile->Show(Sprite(art_, art::kGoldIcon), order->GetCost().ToNaturalString());
        }
        // The flags are matched to the tiles by index, so HasAsked must keep the order of
        // GetOrder. A tile with no flag keeps its indicator as it is.
        if (i < has.size()) tile->SetIndicator(has[i]);
    }
    const std::vector<Good> rewards = popup.RewardView(special);
    for (std::size_t i = 0; i < card.rewards.size(); ++i) {
        RitualGoodPresenter* tile = card.rewards[i].Get();
        if (tile == nullptr) continue;
        // The rewards stay visible in every view type; tiles past the end of the list are hidden
        // and rewards past the last tile are not shown.
        tile->SetActive(i < rewards.size());
        if (i < rewards.size()) tile->Initialize(rewards[i], *goods_);
    }
    const bool running = view == V::TIMER;
    if (RitualGoodPresenter* tile = card.bonus.Get()) {
        tile->SetActive(running);
        if (running) tile->Initialize(order->GetBonus(), *goods_);
    }
    if (LocalizeUi* caption = card.bonusCaption.Get()) {
        if (auto* text = caption->text.Get()) text->SetActive(running);
        const char* key = popup.IsPremium() ? kBonusPremiumKey : kBonusForSkipKey;
        // Translates again only when the key differs. While no ritual runs the caption is hidden
        // and its key is left alone.
        if (running && caption->fieldName != key) {
            caption->fieldName = key;
            caption->UpdateTranslate();
        }
    }
    const bool everything = RitualAltarPopup::HoldsAll(has);
    SetShown(card.start, view == V::ORDER);
    // Grey is only a look: the button's interactability isn't changed here, so a click still
    // reaches StartClick when goods are missing.
    if (auto* b = card.start.Get()) b->SetSprite(Sprite(art_, art::ButtonSpriteId(everything ? "Green" : "Grey")));
    // MissingGoods is asked only in the ORDER view. In the others a default offer stands in, and
    // its price goes to a button that is hidden.
    const MissingGoodsOffer offer = view == V::ORDER ? popup.MissingGoods(special) : MissingGoodsOffer{};
    SetShown(card.buy, view == V::ORDER && popup.BuyShown(offer));
    if (auto* b = card.info.Get()) b->SetInteractable(popup.NonOrderButtonsInteractable());
    if (auto* t = card.buyPrice.Get()) t->SetText(std::to_string(offer.crystals));
    SetShown(card.skip, view == V::TIMER && !popup.IsPremium());
    // -1 stands for a skip that isn't paid in crystals. The price and the key together describe
    // the button: a price of 5 gives 5 with an empty key, any other skip gives -1 with the popup's
    // key.
    const int crystals = popup.SkipByCrystals(special) ? popup.SkipCrystals(special) : -1;
    const std::string_view key = crystals >= 0 ? std::string_view() : popup.SkipLabelKey();
    if (crystals != card.shownSkipCrystals || key != card.shownSkipKey) {
        card.shownSkipCrystals = crystals;
        // This stores a view and not a copy, so the characters behind SkipLabelKey must stay alive
        // until a later redraw compares against them.
        card.shownSkipKey = key;
        if (auto* icon = card.skipIcon.Get()) {
            icon->SetSprite(Sprite(art_, crystals >= 0 ? art::kCrystalIcon : art::kAdIcon));
        }
        // Crystals show their price; an ad shows the bonus text, which the
        // label keeps in the current language.
        if (auto* t = card.skipPrice.Get()) {
            t->SetActive(crystals >= 0);
            t->SetText(crystals >= 0 ? std::to_string(crystals) : std::string());
        }
        if (auto* label = card.skipLabel.Get()) {
            if (auto* text = label->text.Get()) text->SetActive(crystals < 0);
            // The label needs its key only when it is visible; for crystals it is inactive and
            // keeps the old one.
            if (crystals < 0) {
                label->fieldName = std::string(key);
                label->UpdateTranslate();
            }
        }
    }
    // A free skip (the tutorial's) shows no ad icon.
    SetShown(card.skipIcon, crystals >= 0 || popup.IsAdInSkipButton(special));
    SetShown(card.collect, view == V::REWARD);
}

}  // namespace game
