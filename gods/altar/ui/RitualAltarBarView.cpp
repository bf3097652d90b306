/*
 * Builds the altar strip once and then keeps it in step with its model by polling. Build creates
 * the widgets, keeps handles to the ones that change, and wires taps straight to the
 * RitualAltarBar. Each frame Update calls Redraw, which asks the bar for its view and shows one of
 * three containers laid over the same area: orders, timer or reward. The previews, the tutorial
 * text, the skip button and the goddess's head remember what they were last drawn from, so they
 * are rewritten when that changes. The strip holds no game state: clicks go to the model, and
 * their effect is seen on a later Redraw.
 */
#include "gods/altar/ui/RitualAltarBarView.h"

#include "economy/goods/GameResourceService.h"
#include "data/localization/LocalizeUi.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Scene.h"
#include "gods/MetaGameService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "gods/ui/art/GodArt.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <cmath>

namespace game {

using namespace shell_ui;
using window_view::SetShown;
namespace ui = engine::ui;

namespace {

// Side of a good's tile. Place and Build both get it, so a tile's frame and its content keep the
// same size.
constexpr float kTile = 100.0f;

}  // namespace

// Widgets start with empty texts and placeholder sprites, which Redraw fills in later. The view
// keeps plain pointers to bar, gods, goods and library, so all four must outlive it.
RitualAltarBarView& RitualAltarBarView::Build(engine::Scene& scene, RitualAltarBar& bar, const MetaGameService& gods,
                                              const GameResourceService& goods, const art::SpriteLibrary& library) {
    auto& view = scene.Create<RitualAltarBarView>();
    view.SetSortingOrder(1);
    view.bar_ = &bar;
    view.gods_ = &gods;
    view.goods_ = &goods;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;

    auto& root = AddImage(view, lib, art::kPanelDark, {1, 1, 1, 0.92f}, "AltarStrip");
    root.Place({0.5f, 0}, {0, 290}, {1040, 160}, {0.5f, 0});
    root.SetRaycastTarget(true);
    view.root_ = root.GetHandle<ui::Image>();
    auto& altarButton = AddButton(root, lib, "Purple", "", 0, "AltarButton");
    altarButton.Place({0, 0.5f}, {14, 0}, {140, 140}, {0, 0.5f});
    // The placeholder sprite stays until Redraw first finds the goddess, which happens because
    // shownGoddess_ starts at -1.
    auto& head = AddImage(altarButton, lib, art::kMissing, {1, 1, 1, 1}, "Head");
    head.Stretch(10, 10, 10, 10);
    head.SetPreserveAspect(true);
    view.head_ = head.GetHandle<ui::Image>();

    // The orders, timer and reward containers share this rectangle to the right of the altar
    // button, so Redraw must show just one of them at a time. The button ends at 14 + 140 = 154,
    // and the containers start at 170.
    auto& orders = root.AddChild<ui::RectTransform>("Orders");
    orders.Place({0, 0}, {170, 0}, {860, 160}, {0, 0});
    view.orders_ = orders.GetHandle();
    for (int i = 0; i < 2; ++i) {
        Preview preview;
        auto& button = AddButton(orders, lib, i == 0 ? "Blue" : "Orange", "", 0, i == 0 ? "Regular" : "Special");
        // A button is 415 wide and the step is 430, which leaves a gap of 15 between the two
        // previews.
        button.Place({0, 0.5f}, {i * 430.0f, 0}, {415, 140}, {0, 0.5f});
        for (int t = 0; t < 2; ++t) {
            auto& tile = button.AddChild<RitualGoodPresenter>("Asked" + std::to_string(t));
            // The tiles start at 14 and 124 and are 100 wide, so the second ends at 224, short of
            // the star at 240. A third asked good would have no tile here.
            tile.Place({0, 0.5f}, {14.0f + t * 110.0f, -8}, {kTile, kTile}, {0, 0.5f});
            tile.Build(lib, kTile);
            preview.asked[static_cast<std::size_t>(t)] = tile.GetHandle<RitualGoodPresenter>();
        }
        AddImage(button, lib, art::kStarIcon, {1, 1, 1, 1}, "Star").Place({0, 0.5f}, {240, 0}, {70, 70}, {0, 0.5f});
        auto& levels = AddText(button, "", 46, kLight, ui::HorizontalAlignment::Left, "Levels");
        levels.Place({0, 0}, {300, 0}, {115, 140}, {0, 0});
        levels.SetAutoSize(28);
        levels.SetBold(true);
        levels.SetOutline({0.2f, 0.05f, 0.3f, 1}, 4);
        preview.button = button.GetHandle<ui::Button>();
        preview.levels = levels.GetHandle<ui::Text>();
        // The preview is stored by copy, so its handles must be set before this line. The click
        // subscriptions further down read them back from the array.
        view.previews_[static_cast<std::size_t>(i)] = preview;
    }

    // Until the altar tutorial is done the special order waits unseen, and
    // its place tells the regular order in words.
    auto& tutorialPreview = AddText(orders, "", 34, kLight, ui::HorizontalAlignment::Left, "TutorialPreview");
    // Starts at 440, inside the special button's place at 430, so the two must not be shown
    // together.
    tutorialPreview.Place({0, 0.5f}, {440, 0}, {410, 140}, {0, 0.5f});
    tutorialPreview.SetWordWrap(true);
    tutorialPreview.SetAutoSize(22);
    tutorialPreview.SetSpriteAsset(library.Asset(art::kChecksSpriteAsset));
    view.tutorialPreview_ = tutorialPreview.GetHandle<ui::Text>();

    auto& timerView = root.AddChild<ui::RectTransform>("Timer");
    timerView.Place({0, 0}, {170, 0}, {860, 160}, {0, 0});
    view.timerView_ = timerView.GetHandle();
    auto& ritual = AddLocalizedText(timerView, "RitualAltarLabelRitual", 40, kLight, ui::HorizontalAlignment::Left, "Label");
    ritual.Place({0, 0}, {20, 14}, {400, 56}, {0, 0});
    AddImage(timerView, lib, art::kTimerIcon, {1, 1, 1, 1}, "Icon").Place({0, 0}, {20, 80}, {60, 60}, {0, 0});
    auto& timer = AddText(timerView, "", 56, {1, 0.85f, 0.4f, 1}, ui::HorizontalAlignment::Left, "Countdown");
    timer.Place({0, 0}, {96, 74}, {300, 72}, {0, 0});
    timer.SetBold(true);
    view.timer_ = timer.GetHandle<ui::Text>();
    auto& skip = AddButton(timerView, lib, "Orange", "", 0, "Skip");
    skip.Place({1, 0.5f}, {-14, 0}, {300, 120}, {1, 0.5f});
    auto& skipIcon = AddImage(skip, lib, art::kAdIcon, {1, 1, 1, 1}, "Icon");
    skipIcon.Place({0, 0.5f}, {18, 0}, {70, 70}, {0, 0.5f});
    // The price and the text below lie over nearly the same area of the button. Redraw activates
    // one of them: the price for a crystal skip, the text otherwise.
    auto& skipPrice = AddText(skip, "", 44, kLight, ui::HorizontalAlignment::Left, "Price");
    skipPrice.Place({0, 0}, {100, 0}, {190, 120}, {0, 0});
    skipPrice.SetBold(true);
    auto& skipText = AddText(skip, "", 40, kLight, ui::HorizontalAlignment::Left, "Text");
    skipText.Place({0, 0}, {96, 0}, {196, 120}, {0, 0});
    skipText.SetBold(true);
    skipText.SetAutoSize(22);
    view.skip_ = skip.GetHandle<ui::Button>();
    view.skipIcon_ = skipIcon.GetHandle<ui::Image>();
    view.skipPrice_ = skipPrice.GetHandle<ui::Text>();
    // The key given here is only a start value. Redraw puts the bar's current key into this
    // LocalizeUi when the skip is not paid in crystals.
    view.skipLabel_ = Localize(skipText, "RitualAltarButtonBonus").GetHandle<LocalizeUi>();

    auto& rewardView = root.AddChild<ui::RectTransform>("Reward");
    rewardView.Place({0, 0}, {170, 0}, {860, 160}, {0, 0});
    view.rewardView_ = rewardView.GetHandle();
    for (int t = 0; t < 4; ++t) {
        auto& tile = rewardView.AddChild<RitualGoodPresenter>("Reward" + std::to_string(t));
        // Four tiles at a step of 115 end at 14 + 3 * 115 + 100 = 459, which leaves the right side
        // free for the collect button, whose left edge is at 860 - 14 - 300 = 546.
        tile.Place({0, 0.5f}, {14.0f + t * 115.0f, -8}, {kTile, kTile}, {0, 0.5f});
        tile.Build(lib, kTile);
        view.rewards_[static_cast<std::size_t>(t)] = tile.GetHandle<RitualGoodPresenter>();
    }
    auto& collect = AddLocalizedButton(rewardView, lib, "Yellow", "RitualAltarButtonCollect", 46, "Collect");
    collect.Place({1, 0.5f}, {-14, 0}, {300, 120}, {1, 0.5f});

    // The handlers capture the model and not the view, so a click needs nothing from the widgets.
    // The bar must live as long as these connections do.
    RitualAltarBar* model = &bar;
    auto& c = view.connections_;
    c.push_back(altarButton.OnClick().Subscribe([model] { model->OpenAltar(); }));
    for (Preview& preview : view.previews_) {
        c.push_back(preview.button->OnClick().Subscribe([model] { model->OpenAltar(); }));
    }
    c.push_back(skip.OnClick().Subscribe([model] { model->SkipClick(); }));
    c.push_back(collect.OnClick().Subscribe([model] { model->CollectClick(); }));
    return view;
}

void RitualAltarBarView::Update(const engine::FrameTime&) { Redraw(); }

// Draws the model's present state. The early returns leave the remembered values alone, so a strip
// that was hidden catches up on the first frame it is visible again.
void RitualAltarBarView::Redraw() {
    RitualAltarBar& bar = *bar_;
    // The code below reads the regular order without a null test, so the strip stays hidden until
    // the altar is loaded and that order exists.
    if (!bar.Altar().IsLoaded() || bar.Altar().RegularOrder() == nullptr) {
        SetShown(root_, false);
        return;
    }
    SetShown(root_, bar.Visible());
    if (!bar.Visible()) return;
    RitualAltarService& altar = bar.Altar();
    // The sprite is looked up only when the goddess's index changes. If her head has no sprite,
    // the skull icon takes its place.
    if (auto* head = head_.Get(); head != nullptr && shownGoddess_ != altar.IndexCurrentGodness()) {
        shownGoddess_ = altar.IndexCurrentGodness();
        if (const MetaCharacterData* god = gods_->GetCharacterByIndex(shownGoddess_)) {
            engine::render::SpriteRef sprite = Sprite(art_, god_art::HeadId(god->id));
            head->SetSprite(sprite ? sprite : Sprite(art_, art::kSkullIcon));
        }
    }
    const RitualAltarBar::EViewType view = bar.View();
    SetShown(orders_, view == RitualAltarBar::EViewType::ORDER);
    SetShown(timerView_, view == RitualAltarBar::EViewType::TIMER);
    SetShown(rewardView_, view == RitualAltarBar::EViewType::REWARD);
    if (view == RitualAltarBar::EViewType::ORDER) {
        const bool tutorialShown = bar.TutorialPreviewShown();
        SetShown(tutorialPreview_, tutorialShown);
        // Forgetting the order makes the text be written afresh the next time the tutorial preview
        // appears, even if the order is still the same.
        if (!tutorialShown) tutorialOrder_ = nullptr;
        for (int i = 0; i < 2; ++i) {
            Preview& preview = previews_[static_cast<std::size_t>(i)];
            const bool shown = i == 0 ? bar.RegularPreviewShown() : bar.SpecialPreviewShown();
            SetShown(preview.button, shown);
            if (!shown) continue;
            // The order is dereferenced right away, so the bar may report a preview as shown only
            // while the matching order exists.
            const RitualAltarService::OrderPtr& order = i == 0 ? altar.RegularOrder() : altar.SpecialOrder();
            const std::vector<Good>& asked = order->GetOrder();
            const float percents = static_cast<float>(gods_->AdditionalCharacterLevelsPercents());
            // These three values decide the tiles and the level label. The percents belong here
            // because they can change the label while the order stays the same. The stored order
            // pointer is compared and not dereferenced.
            if (preview.shownOrder == order.get() && preview.shownCount == asked.size() &&
                preview.shownPercents == percents) {
                // The same order: only what is held may have changed.
                for (std::size_t t = 0; t < preview.asked.size() && t < asked.size(); ++t) {
                    RitualGoodPresenter* tile = preview.asked[t].Get();
                    if (tile != nullptr && preview.resources[t]) {
                        tile->SetIndicator(goods_->HasResource(*preview.resources[t]));
                    }
                }
                continue;
            }
            preview.shownOrder = order.get();
            preview.shownCount = asked.size();
            preview.shownPercents = percents;
            for (std::size_t t = 0; t < preview.asked.size(); ++t) {
                // Slots beyond the asked goods are set to null, so a resource left from an earlier
                // order is not tested by the quick path above.
                preview.resources[t] = t < asked.size() ? goods_->ConvertGoodToResource(asked[t]) : nullptr;
                RitualGoodPresenter* tile = preview.asked[t].Get();
                if (tile == nullptr) continue;
                tile->SetActive(t < asked.size());
                if (t >= asked.size()) continue;
                tile->Initialize(asked[t], *goods_);
                if (preview.resources[t]) tile->SetIndicator(goods_->HasResource(*preview.resources[t]));
            }
            int levels = 0;
            for (const Good& good : order->GetReward()) {
                if (good.goodName != EGoodName::AddLevelCurrentGodness) continue;
                const float n = static_cast<float>(good.addingLevelsNumber);
                // The goddess's extra percents are rounded up to a whole level. With 3 levels and
                // 25 percent, 3 / 100 * 25 = 0.75 becomes 1, and the label reads +4. With 0
                // percent nothing is added.
                levels = good.addingLevelsNumber +
                         static_cast<int>(std::ceil(n / 100.0f * gods_->AdditionalCharacterLevelsPercents()));
            }
            if (auto* text = preview.levels.Get()) {
                std::string label = "+";
                label += std::to_string(levels);
                text->SetText(label);
            }
        }
        if (tutorialShown) {
            // Written again only when the order, what is held or the language changed.
            const Preview& regular = previews_[0];
            // Packs what is held into one number, a bit per tile, so one comparison finds a
            // change. If only the second good is held, has is 2; if both are, it is 3. The
            // resources were filled by the loop above, so this must come after it.
            unsigned has = 0;
            for (std::size_t t = 0; t < regular.resources.size(); ++t) {
                if (regular.resources[t] && goods_->HasResource(*regular.resources[t])) has |= 1u << t;
            }
            const void* order = altar.RegularOrder().get();
            if (order != tutorialOrder_ || has != tutorialHas_ || bar.TextsVersion() != tutorialTextsVersion_) {
                tutorialOrder_ = order;
                tutorialHas_ = has;
                tutorialTextsVersion_ = bar.TextsVersion();
                if (auto* text = tutorialPreview_.Get()) text->SetText(bar.TutorialPreviewText());
            }
        }
    } else if (view == RitualAltarBar::EViewType::TIMER) {
        if (auto* text = timer_.Get()) text->SetText(bar.TimerText());
        SetShown(skip_, !altar.IsPremium());
        const int price = bar.SkipCrystals();
        // A price of 0 or less becomes -1, meaning the skip is not paid in crystals. The
        // remembered value starts at -2, which neither case can produce, so the first timer frame
        // writes the button.
        const int crystals = price > 0 ? price : -1;
        const std::string_view key = crystals >= 0 ? std::string_view() : bar.SkipLabelKey();
        if (crystals != shownSkipCrystals_ || key != shownSkipKey_) {
            shownSkipCrystals_ = crystals;
            // The key is remembered as a view and compared on later frames, so the characters
            // behind it must outlive this call.
            shownSkipKey_ = key;
            if (auto* icon = skipIcon_.Get()) icon->SetSprite(Sprite(art_, crystals >= 0 ? art::kCrystalIcon : art::kAdIcon));
            if (auto* t = skipPrice_.Get()) {
                t->SetActive(crystals >= 0);
                t->SetText(crystals >= 0 ? std::to_string(crystals) : std::string());
            }
            if (auto* label = skipLabel_.Get()) {
                // The text is switched off for a crystal price and back on otherwise. The
                // translation is refreshed only after the new key is in place, since
                // UpdateTranslate works from the label's own field.
                if (auto* text = label->text.Get()) text->SetActive(crystals < 0);
                if (crystals < 0) {
                    label->fieldName = std::string(key);
                    label->UpdateTranslate();
                }
            }
        }
    } else {
        // Needs a current order, as the pointer is used without a null test.
        const RitualAltarService::OrderPtr order = bar.CurrentOrder();
        std::vector<Good> goods = order->GetReward();
        // The bonus goes after the plain rewards, so it takes the next free tile. With two rewards
        // and a bonus, tiles 0 to 2 are active and tile 3 is hidden. Goods past the fourth get no
        // tile.
        if (order->IsBonus() || altar.IsPremium()) goods.push_back(order->GetBonus());
        for (std::size_t t = 0; t < rewards_.size(); ++t) {
            RitualGoodPresenter* tile = rewards_[t].Get();
            if (tile == nullptr) continue;
            tile->SetActive(t < goods.size());
            if (t < goods.size()) tile->Initialize(goods[t], *goods_);
        }
    }
}

}  // namespace game
