/*
 * Builds the daily deals panel once and then keeps it in step with the shop model. Build creates
 * the widgets, stores handles to those that change later and subscribes the buttons, whose clicks
 * go straight to the model. The model's Changed signal only marks the view dirty; the next Update
 * turns that mark into one Redraw, so several changes between two frames cost a single pass.
 * Redraw reads each slot afresh from the model, and the view keeps no deal state of its own. The
 * shop, the goods service and the sprite library are held as plain pointers, so they must outlive
 * the view.
 */
#include "activities/dailydeals/ui/DailyDealsShopView.h"

#include "activities/dailydeals/DailyDealsShop.h"
#include "economy/goods/GameResourceService.h"
#include "engine/art/SpriteLibrary.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <string>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr float kCellWidth = 296.0f;
constexpr float kCellHeight = 450.0f;
constexpr float kCellsTop = 100.0f;

// Crystal leaves the switch to share the last return, so a value outside the enum also gets the
// blue button.
const char* PriceColour(EDailyDealPriceType type) {
    switch (type) {
        case EDailyDealPriceType::Gold: return "Green";
        case EDailyDealPriceType::RewardedVideo: return "Orange";
        case EDailyDealPriceType::Crystal: break;
    }
    return "Blue";
}

// Has the same shape as PriceColour, with crystals as the fallback. A new price type needs a case
// in both and in the price text switch of Redraw.
std::string_view PriceIcon(EDailyDealPriceType type) {
    switch (type) {
        case EDailyDealPriceType::Gold: return art::kGoldIcon;
        case EDailyDealPriceType::RewardedVideo: return art::kAdIcon;
        case EDailyDealPriceType::Crystal: break;
    }
    return art::kCrystalIcon;
}

// The picture of a deal's good: the game's own icons for the amounts, the
// good's picture for loot and dolls.
engine::render::SpriteRef GoodPicture(const DailyDealData& deal, const GameResource& good, GameResourceService& goods,
                                      const engine::art::SpriteLibrary* art) {
    // These four kinds have a fixed icon and never look at the good, so they are drawn even when
    // it could not be converted.
    switch (deal.dealType) {
        case EDailyDealType::Crystal: return Sprite(art, art::kCrystalIcon);
        case EDailyDealType::Energy: return Sprite(art, art::kEnergyIcon);
        case EDailyDealType::Skulls: return Sprite(art, art::kSkullIcon);
        case EDailyDealType::SkillPoint: return Sprite(art, art::kStarIcon);
        default: break;
    }
    // Loot and dolls arrive here. A null good gives a null sprite, which Redraw passes on to
    // ShowIcon.
    return good ? goods.GetSprite(*good) : nullptr;
}

}  // namespace

// The three pointers are set here and not by the constructor. Update uses shop_ without a null
// check, so a view must come from Build before it is updated.
DailyDealsShopView& DailyDealsShopView::Build(engine::Object& parent, DailyDealsShop& shop, GameResourceService& goods,
                                              const engine::art::SpriteLibrary& library) {
    auto& view = parent.AddChild<DailyDealsShopView>();
    view.Stretch();
    view.shop_ = &shop;
    view.goods_ = &goods;
    view.art_ = &library;
    const engine::art::SpriteLibrary* lib = &library;

    auto& timerIcon = AddImage(view, lib, art::kTimerIcon, {1, 1, 1, 1}, "TimerIcon");
    timerIcon.Place({0.5f, 0}, {-410, 10}, {64, 64}, {0.5f, 0});
    auto& countdown = AddFittedText(view, lib, 44, kInk, ui::HorizontalAlignment::Center, "Countdown");
    countdown.Place({0.5f, 0}, {50, 8}, {760, 70}, {0.5f, 0});
    countdown.SetBold(true);
    view.countdown_ = countdown.GetHandle<ui::Text>();

    DailyDealsShop* model = &shop;
    for (int i = 0; i < DailyDealsShop::DEAL_ITEMS_COUNT; ++i) {
        CellView cell;
        // The column i % 3 less 1 is -1, 0 or 1, and the step is 296 + 14 = 310, so the cells
        // stand at -310, 0 and 310 around the middle. The row i / 3 is a whole-number division:
        // cell 4 is column 1 of row 1, at x 0 and y 100 + 470 = 570.
        const float x = (static_cast<float>(i % 3) - 1.0f) * (kCellWidth + 14.0f);
        const float y = kCellsTop + static_cast<float>(i / 3) * (kCellHeight + 20.0f);
        auto& frame = AddImage(view, lib, art::kSlotFrame, {1, 1, 1, 1}, "Deal" + std::to_string(i));
        frame.Place({0.5f, 0}, {x, y}, {kCellWidth, kCellHeight}, {0.5f, 0});
        auto& glow = AddImage(frame, lib, art::kGlow, {1, 0.95f, 0.7f, 0.6f}, "Glow");
        glow.Place({0.5f, 0}, {0, 20}, {240, 240}, {0.5f, 0});
        // The picture here is a placeholder, and so are the empty amount, purchases left and price
        // below; Redraw fills them in.
        auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0.5f, 0}, {0, 40}, {190, 190}, {0.5f, 0});
        icon.SetPreserveAspect(true);
        auto& amount = AddFittedText(frame, lib, 52, kLight, ui::HorizontalAlignment::Right, "Amount");
        amount.Place({1, 0}, {-16, 190}, {200, 64}, {1, 0});
        amount.SetBold(true);
        amount.SetOutline({0.3f, 0.1f, 0.4f, 1}, 4);
        auto& left = AddFittedText(frame, lib, 36, kMuted, ui::HorizontalAlignment::Center, "Left");
        left.Place({0.5f, 0}, {0, 252}, {270, 52}, {0.5f, 0});
        auto& buy = AddButton(frame, lib, "Blue", "", 0, "Buy");
        buy.Place({0.5f, 1}, {0, -22}, {260, 110}, {0.5f, 1});
        auto& priceIcon = AddImage(buy, lib, art::kCrystalIcon, {1, 1, 1, 1}, "PriceIcon");
        priceIcon.Place({0, 0.5f}, {16, -4}, {64, 64}, {0, 0.5f});
        priceIcon.SetPreserveAspect(true);
        auto& price = AddFittedText(buy, lib, 46, kLight, ui::HorizontalAlignment::Center, "Price");
        price.Place({0, 0}, {84, 0}, {164, 100}, {0, 0});
        price.SetBold(true);
        price.SetOutline({0.1f, 0.2f, 0.35f, 1}, 3);
        // The stamp takes the place of the buy button at the foot of the frame. Redraw shows one
        // of the two and hides the other.
        auto& soldOut = AddImage(frame, lib, art::kPanelDark, {1, 1, 1, 0.92f}, "SoldOut");
        soldOut.Place({0.5f, 1}, {0, -30}, {262, 96}, {0.5f, 1});
        auto& soldOutText = AddLocalizedText(soldOut, "DailyDealsSoldOut", 40, {1, 0.85f, 0.4f, 1},
                                             ui::HorizontalAlignment::Center, "Text");
        soldOutText.Stretch(8, 4, 8, 4);
        soldOutText.SetWordWrap(false);
        soldOutText.SetAutoSize(20);
        soldOutText.SetBold(true);
        cell.frame = frame.GetHandle<ui::Image>();
        cell.icon = icon.GetHandle<ui::Image>();
        cell.amount = amount.GetHandle<ui::Text>();
        cell.left = left.GetHandle<ui::Text>();
        cell.buy = buy.GetHandle<ui::Button>();
        cell.priceIcon = priceIcon.GetHandle<ui::Image>();
        cell.price = price.GetHandle<ui::Text>();
        cell.soldOut = soldOut.GetHandle<ui::Image>();
        // The slot number is captured by value, so each button keeps its own. Cells are pushed in
        // the same order, which lets Redraw use the index in cells_ as the model's slot number.
        view.connections_.push_back(buy.OnClick().Subscribe([model, i] { model->Buy(i); }));
        view.cells_.push_back(cell);
    }

    // The 2 is the number of rows: 100 + 2 * 470 + 16 = 1056. More than six deals would start a
    // third row underneath the refresh buttons, so this must change along with the deal count.
    const float buttonsTop = kCellsTop + 2 * (kCellHeight + 20.0f) + 16.0f;
    auto& crystal = AddButton(view, lib, "Blue", "", 0, "CrystalRefresh");
    crystal.Place({0.5f, 0}, {-230, buttonsTop}, {420, 120}, {0.5f, 0});
    auto& crystalText = AddLocalizedText(crystal, "DailyDealsRefresh", 40, kLight, ui::HorizontalAlignment::Left, "Text");
    crystalText.Place({0, 0}, {30, 0}, {250, 120}, {0, 0});
    crystalText.SetAutoSize(22);
    crystalText.SetBold(true);
    AddImage(crystal, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Icon").Place({1, 0.5f}, {-100, -4}, {64, 64}, {1, 0.5f});
    // The refresh price is a constant, so it is written once here and Redraw leaves it alone.
    auto& crystalPrice = AddText(crystal, std::to_string(DailyDealsService::kResetCrystalPrice), 46, kLight,
                                 ui::HorizontalAlignment::Center, "Price");
    crystalPrice.Place({1, 0}, {-14, 0}, {86, 120}, {1, 0});
    crystalPrice.SetBold(true);
    auto& ad = AddButton(view, lib, "Orange", "", 0, "AdRefresh");
    ad.Place({0.5f, 0}, {230, buttonsTop}, {420, 120}, {0.5f, 0});
    auto& adText = AddLocalizedText(ad, "DailyDealsRefresh", 40, kLight, ui::HorizontalAlignment::Left, "Text");
    adText.Place({0, 0}, {30, 0}, {260, 120}, {0, 0});
    adText.SetAutoSize(22);
    adText.SetBold(true);
    AddImage(ad, lib, art::kAdIcon, {1, 1, 1, 1}, "Icon").Place({1, 0.5f}, {-30, -4}, {80, 80}, {1, 0.5f});
    // Of the two refresh buttons only this one keeps a handle, because Redraw changes its colour.
    view.adRefresh_ = ad.GetHandle<ui::Button>();
    view.connections_.push_back(crystal.OnClick().Subscribe([model] { model->CrystalRefresh(); }));
    view.connections_.push_back(ad.OnClick().Subscribe([model] { model->AdRefresh(); }));
    DailyDealsShopView* self = &view;
    // The handler draws nothing itself, so the model may raise the signal many times in a row at
    // little cost. It holds a raw pointer to the view, so the subscription must not outlive the
    // view.
    view.connections_.push_back(shop.Changed.Subscribe([self] { self->dirty_ = true; }));
    // Drawn when first shown: the model takes its texts and deals once the
    // scene hands it its collaborators, after this build.
    view.dirty_ = true;
    return view;
}

// The countdown runs on without any change in the model, so its text is set each frame, outside
// the dirty check.
void DailyDealsShopView::Update(const engine::FrameTime&) {
    if (auto* t = countdown_.Get()) t->SetText(shop_->CountdownText());
    if (dirty_) Redraw();
}

void DailyDealsShopView::Redraw() {
    // Cleared before the model is read: a Changed raised during the drawing sets the flag again
    // and is handled in the next frame instead of being lost.
    dirty_ = false;
    if (auto* t = countdown_.Get()) t->SetText(shop_->CountdownText());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const CellView& view = cells_[i];
        const int slot = static_cast<int>(i);
        const DailyDealsShop::Cell cell = shop_->CellOf(slot);
        SetShown(view.frame, cell.shown);
        // A hidden cell keeps its old contents, which do no harm because they are rewritten when
        // the cell is shown again.
        if (!cell.shown) continue;
        // A shown cell may still have no deal. It then gets no picture and no amount, while the
        // price and the purchases left are drawn as usual.
        const DailyDealData* deal = shop_->Deal(slot);
        const GameResource good = deal != nullptr ? goods_->ConvertGoodToResource(deal->dealGameResource) : nullptr;
        if (auto* icon = view.icon.Get()) {
            ShowIcon(*icon, deal != nullptr ? GoodPicture(*deal, good, *goods_, art_) : nullptr, art_);
        }
        if (auto* amount = view.amount.Get()) {
            const std::string description = good ? goods_->GetDescription(*good) : std::string();
            // Only goods that come in amounts get a number: a description of "50" is shown as
            // "x50", while "1" or an empty one shows nothing. Dolls and both kinds of random loot
            // never show one, whatever their description.
            const bool counted = deal != nullptr && deal->dealType != EDailyDealType::Unit &&
                                 deal->dealType != EDailyDealType::RandomLoot &&
                                 deal->dealType != EDailyDealType::RandomRareLoot && !description.empty() &&
                                 description != "1";
            amount->SetText(counted ? "x" + description : std::string());
        }
        if (auto* frame = view.frame.Get()) {
            frame->SetColor(cell.soldOut ? engine::Color{0.72f, 0.68f, 0.78f, 1} : engine::Color{1, 1, 1, 1});
        }
        if (auto* left = view.left.Get()) left->SetText(cell.soldOut ? std::string() : shop_->LeftText(slot));
        SetShown(view.soldOut, cell.soldOut);
        SetShown(view.buy, !cell.soldOut);
        if (auto* buy = view.buy.Get()) {
            // While an ad is pending, the crystal and gold buttons turn grey as well. Only the
            // sprite changes; a click still reaches the model's Buy.
            buy->SetSprite(Sprite(art_, art::ButtonSpriteId(shop_->AdPending() ? "Grey" : PriceColour(cell.priceType))));
        }
        if (auto* icon = view.priceIcon.Get()) icon->SetSprite(Sprite(art_, PriceIcon(cell.priceType)));
        if (auto* price = view.price.Get()) {
            // The cell carries both a crystal and a gold price, and the type tells which one is
            // shown. A video deal shows a localized word instead of a number.
            switch (cell.priceType) {
                case EDailyDealPriceType::Crystal: price->SetText(std::to_string(cell.crystalPrice)); break;
                case EDailyDealPriceType::Gold: price->SetText(cell.goldPrice.ToNaturalString()); break;
                case EDailyDealPriceType::RewardedVideo: price->SetText(shop_->Localized("DailyDealsFree")); break;
            }
        }
    }
    // The colour is refreshed only in this pass, so a change in whether the ad refresh can be used
    // shows up once the model has raised Changed.
    if (auto* ad = adRefresh_.Get()) {
        ad->SetSprite(Sprite(art_, art::ButtonSpriteId(shop_->AdRefreshInteractable() ? "Orange" : "Grey")));
    }
}

}  // namespace game
