/*
 * Draws the in-app tab from its model. Build creates a fixed set of tiles and cards once, wires
 * their buttons to the model by index and subscribes to Changed. That event only sets a dirty
 * flag; the next Update runs Redraw, which copies the model's rows and cards into the widgets and
 * hides those left over. Taps go the other way, straight to the model, so the view keeps no shop
 * state of its own.
 */
#include "monetization/packs/ui/InAppShopTabView.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "economy/goods/GameResourceService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "monetization/packs/InAppShopTab.h"
#include "monetization/packs/ui/GoodPicture.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowView.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>
#include <string>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// These counts are upper limits: Redraw leaves out rows, cards or goods beyond them. One ad tile
// and five crystal tiles take 6 x 148 + 5 x 8 = 928 units, about the width of a card.
constexpr int kTiles = 5;
constexpr int kAdTiles = static_cast<int>(InAppShopTab::kAdRowProducts.size());
constexpr int kCards = 5;
constexpr int kPictures = 3;
constexpr float kTileWidth = 148.0f;
constexpr float kTileGap = 8.0f;
constexpr float kCardHeight = 150.0f;
constexpr engine::Color kBefore{0.85f, 0.85f, 0.9f, 1};

// Without a localization table the key itself is shown, and an empty key gives an empty text.
std::string Text(const LocalizationDatabase* table, const std::string& key, const engine::Object* from) {
    if (key.empty()) return {};
    return table != nullptr ? table->GetTextInCurrentLocale(key, from) : key;
}

// A buy button with a small crossed-out "before" price at its left and the
// price at its right.
template <class TSlot>
TSlot AddPriceButton(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view colour,
                     const std::string& name, engine::Vec2 offset) {
    // TSlot needs handle members named button, before, strike and price. The two texts share the
    // button's 290 units: the before price covers 8 to 118 and the price 118 to 284.
    TSlot slot;
    auto& button = AddButton(parent, art, colour, "", 0, name);
    button.Place({1, 0.5f}, offset, {290, 66}, {1, 0.5f});
    auto& before = AddText(button, "", 26, kBefore, ui::HorizontalAlignment::Center, "Before");
    before.Place({0, 0}, {8, 0}, {110, 70}, {0, 0});
    before.SetAutoSize(16);
    // The strike is a child of the before text, so hiding that text hides the line as well.
    auto& strike = AddImage(before, art, art::kWhite, {0.85f, 0.15f, 0.2f, 0.95f}, "Strike");
    strike.Place({0.5f, 0.5f}, {0, 0}, {96, 4}, {0.5f, 0.5f});
    auto& price = AddText(button, "", 34, kLight, ui::HorizontalAlignment::Center, "Price");
    price.Place({0, 0}, {118, 0}, {166, 70}, {0, 0});
    price.SetAutoSize(20);
    price.SetBold(true);
    price.SetOutline({0.1f, 0.2f, 0.1f, 1}, 3);
    slot.button = button.template GetHandle<ui::Button>();
    slot.before = before.template GetHandle<ui::Text>();
    slot.strike = strike.template GetHandle<ui::Image>();
    slot.price = price.template GetHandle<ui::Text>();
    return slot;
}

}  // namespace

InAppShopTabView& InAppShopTabView::Build(engine::Object& area, WindowView& view, InAppShopTab& tab,
                                          GameResourceService* goods, const engine::art::SpriteLibrary& library) {
    const engine::art::SpriteLibrary* lib = &library;
    auto& self = area.AddChild<InAppShopTabView>();
    self.tab_ = &tab;
    self.goods_ = goods;
    self.art_ = lib;
    InAppShopTab* model = &tab;

    auto& noAds = AddLocalizedButton(area, lib, "Orange", "ShopNoAdsButton", 48, "NoAds");
    noAds.Place({0.5f, 0}, {0, 0}, {900, 120}, {0.5f, 0});
    auto& adIcon = AddImage(noAds, lib, art::kAdIcon, {1, 1, 1, 1}, "Icon");
    adIcon.Place({0, 0.5f}, {30, -4}, {90, 90}, {0, 0.5f});
    auto& cross = AddImage(adIcon, lib, art::kCrossIcon, {1, 1, 1, 1}, "Cross");
    cross.Stretch(10, 10, 10, 10);
    view.OnClick(noAds, [model] { model->OpenNoAdsPopup(); });
    self.noAds_ = noAds.GetHandle<ui::Button>();

    // A crystal tile: its picture, its amount and its button (the price, or
    // on an ad tile the watch text beside the ad badge).
    const auto addTile = [&](const std::string& name, const std::string& buttonName, int size) {
        Tile tile;
        auto& frame = AddImage(area, lib, art::kSlotFrame, {1, 1, 1, 1}, name);
        frame.Place({0.5f, 0}, {0, 140}, {kTileWidth, 250}, {0.5f, 0});
        auto& icon = AddImage(frame, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Icon");
        // Bigger products get a bigger crystal: the side grows from 64 for size 0 to 92 for size
        // 4. Starting at 14, the largest ends at 106, just clear of the amount at 112.
        const float side = 64.0f + 7.0f * static_cast<float>(size);
        icon.Place({0.5f, 0}, {0, 14}, {side, side}, {0.5f, 0});
        icon.SetPreserveAspect(true);
        auto& amount = AddText(frame, "", 40, kInk, ui::HorizontalAlignment::Center, "Amount");
        amount.Place({0.5f, 0}, {0, 112}, {kTileWidth - 10, 50}, {0.5f, 0});
        amount.SetBold(true);
        amount.SetAutoSize(24);
        auto& buy = AddButton(frame, lib, "Green", "", 0, buttonName);
        buy.Place({0.5f, 1}, {0, -8}, {kTileWidth - 12, 72}, {0.5f, 1});
        auto& price = AddText(buy, "", 32, kLight, ui::HorizontalAlignment::Center, "Price");
        price.Stretch(6, 0, 6, 0);
        price.SetAutoSize(16);
        price.SetBold(true);
        price.SetOutline({0.1f, 0.3f, 0.1f, 1}, 3);
        tile.frame = frame.GetHandle<ui::Image>();
        tile.icon = icon.GetHandle<ui::Image>();
        tile.amount = amount.GetHandle<ui::Text>();
        tile.buy = buy.GetHandle<ui::Button>();
        tile.price = price.GetHandle<ui::Text>();
        return tile;
    };
    for (int i = 0; i < kAdTiles; ++i) {
        Tile tile = addTile("CrystalAd" + std::to_string(i), "Watch", 0);
        if (ui::Image* frame = tile.frame.Get()) {
            auto& badge = AddImage(*frame, lib, art::kAdIcon, {1, 1, 1, 1}, "AdBadge");
            badge.Place({1, 0}, {-6, 6}, {50, 50}, {1, 0});
            badge.SetPreserveAspect(true);
        }
        // The button passes its own index, so tile i has to show row i of AdRows, which is how
        // Redraw fills it. The crystal tiles and the cards below rely on the same match.
        if (ui::Button* watch = tile.buy.Get()) view.OnClick(*watch, [model, i] { model->WatchAdForCrystals(i); });
        self.adTiles_.push_back(tile);
    }
    for (int i = 0; i < kTiles; ++i) {
        Tile tile = addTile("Crystal" + std::to_string(i), "Buy", i);
        if (ui::Button* buy = tile.buy.Get()) view.OnClick(*buy, [model, i] { model->BuyCrystals(i); });
        self.tiles_.push_back(tile);
    }

    for (int i = 0; i < kCards; ++i) {
        Card card;
        auto& frame = AddImage(area, lib, art::kSlotFrame, {1, 1, 1, 1}, "Pack" + std::to_string(i));
        // Cards are 158 units apart and start at 408, below the tiles, which end at 140 + 250 =
        // 390. The fifth starts at 1040.
        frame.Place({0.5f, 0}, {0, 408 + i * (kCardHeight + 8.0f)}, {920, kCardHeight}, {0.5f, 0});
        for (int p = 0; p < kPictures; ++p) {
            auto& picture = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Picture" + std::to_string(p));
            // The pictures start at 16, 108 and 200, so the last ends at 288, before the title
            // column at 300. That column ends at 610, and the price buttons begin at 920 - 12 -
            // 290 = 618.
            picture.Place({0, 0.5f}, {16.0f + p * 92.0f, 0}, {88, 88}, {0, 0.5f});
            picture.SetPreserveAspect(true);
            card.pictures.push_back(picture.GetHandle<ui::Image>());
        }
        auto& title = AddFittedText(frame, lib, 38, kInk, ui::HorizontalAlignment::Left, "Title", 22);
        title.Place({0, 0}, {300, 8}, {310, 52}, {0, 0});
        title.SetBold(true);
        auto& description = AddFittedText(frame, lib, 28, kMuted, ui::HorizontalAlignment::Left, "Description", 16);
        description.Place({0, 0}, {300, 62}, {310, 80}, {0, 0});
        description.SetWordWrap(true);
        card.crystals = AddPriceButton<PriceButton>(frame, lib, "Blue", "Crystals", {-12, -36});
        card.money = AddPriceButton<PriceButton>(frame, lib, "Green", "Money", {-12, 36});
        view.OnClick(*card.crystals.button, [model, i] { model->BuyPackForCrystals(i); });
        view.OnClick(*card.money.button, [model, i] { model->BuyPackForMoney(i); });
        card.frame = frame.GetHandle<ui::Image>();
        card.title = title.GetHandle<ui::Text>();
        card.description = description.GetHandle<ui::Text>();
        self.cards_.push_back(std::move(card));
    }
    InAppShopTabView* me = &self;
    // The handler only marks the view dirty, so several changes before an Update cost one Redraw.
    // It holds a bare pointer to the view, which is why OnDestroy has to disconnect it.
    self.changed_ = tab.Changed.Subscribe([me] { me->dirty_ = true; });
    return self;
}

void InAppShopTabView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void InAppShopTabView::OnDestroy() { changed_.Disconnect(); }

void InAppShopTabView::Update(const engine::FrameTime&) {
    if (dirty_) Redraw();
}

void InAppShopTabView::DrawTile(Tile& tile, const CrystalRow& row, float x) {
    // Only the horizontal place changes; the other values repeat those of addTile and must be kept
    // equal to them.
    if (auto* frame = tile.frame.Get()) frame->Place({0.5f, 0}, {x, 140}, {kTileWidth, 250}, {0.5f, 0});
    if (auto* t = tile.amount.Get()) t->SetText(row.amount > 0 ? std::to_string(row.amount) : "");
    bool live = !row.pending;
    if (auto* t = tile.price.Get()) {
        if (row.ad) {
            t->SetText(Text(localization_, "InAppButtonAd", this));
            // For an ad row the loaded ad decides the colour, and the pending flag is overridden.
            live = row.adReady;
        } else {
            t->SetText(row.pending ? Text(localization_, "ShopPackWaiting", this) : row.priceText);
        }
    }
    // Grey is only a look here. The button still takes taps, so a tap on an ad tile that isn't
    // ready reaches WatchAdForCrystals, which can say that the ad is loading.
    if (auto* b = tile.buy.Get()) b->SetSprite(Sprite(art_, art::ButtonSpriteId(live ? "Green" : "Grey")));
}

void InAppShopTabView::Redraw() {
    // Cleared before drawing, so a change raised while drawing would ask for another pass.
    dirty_ = false;
    SetShown(noAds_, tab_->NoAdsButtonShown());
    // The tiles shown stand side by side, centred: the ad tiles first.
    const auto& adRows = tab_->AdRows();
    const auto& rows = tab_->Crystals();
    const std::size_t adShown = std::min(adRows.size(), adTiles_.size());
    const std::size_t shown = adShown + std::min(rows.size(), tiles_.size());
    // The centre of the first tile. Six tiles give -0.5 x 5 x 156 = -390, and the last then lands
    // at +390. The check for zero matters because shown is unsigned and 0 - 1 would wrap to a huge
    // number.
    const float first = -0.5f * static_cast<float>(shown > 0 ? shown - 1 : 0) * (kTileWidth + kTileGap);
    std::size_t place = 0;
    const auto drawAll = [&](std::vector<Tile>& tiles, const std::vector<CrystalRow>& from) {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const bool on = i < from.size();
            SetShown(tiles[i].frame, on);
            if (!on) continue;
            // The place counter moves on only for tiles that are shown and carries over from the
            // ad tiles to the crystal tiles, so the row has no gap.
            DrawTile(tiles[i], from[i], first + static_cast<float>(place++) * (kTileWidth + kTileGap));
        }
    };
    drawAll(adTiles_, adRows);
    drawAll(tiles_, rows);
    const auto& cards = tab_->Cards();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        Card& view = cards_[i];
        const bool shown = i < cards.size();
        SetShown(view.frame, shown);
        if (!shown) continue;
        const PackCard& card = cards[i];
        for (std::size_t p = 0; p < view.pictures.size(); ++p) {
            ui::Image* picture = view.pictures[p].Get();
            if (picture == nullptr) continue;
            // Empty fullPackParts means that there is nothing to filter. Otherwise it is indexed
            // by picture and must hold a flag for each good pictured. With false, true, true the
            // first picture is hidden and the other two keep their places.
            const bool has = p < card.goods.size() && (card.fullPackParts.empty() || card.fullPackParts[p]);
            picture->SetActive(has);
            if (!has) continue;
            ShowIcon(*picture, GoodPicture(goods_, card.goods[p], art_), art_);
        }
        if (auto* t = view.title.Get()) t->SetText(Text(localization_, card.titleKey, this));
        if (auto* t = view.description.Get()) t->SetText(Text(localization_, card.descriptionKey, this));
        // Permanent packs are sold for money only, so their crystal button is hidden, though its
        // texts are still set.
        SetShown(view.crystals.button, !card.permanent);
        if (auto* t = view.crystals.price.Get()) t->SetText(std::to_string(card.prices.crystalPrice));
        if (auto* t = view.crystals.before.Get()) t->SetText(std::to_string(card.prices.crystalBeforePrice));
        // The before text is empty without store details or at a discount of 100, and then the
        // crossed-out price goes away altogether.
        const bool before = !card.prices.moneyBeforePrice.empty();
        SetShown(view.money.before, before);
        if (auto* t = view.money.before.Get()) t->SetText(card.prices.moneyBeforePrice);
        if (auto* t = view.money.price.Get()) {
            t->SetText(card.pending ? Text(localization_, "ShopPackWaiting", this) : card.prices.moneyPrice);
        }
        if (auto* b = view.money.button.Get()) {
            // Alone on a permanent pack's card, the money button sits in the middle.
            b->Place({1, 0.5f}, {-12, card.permanent ? 0.0f : 36.0f}, {290, 66}, {1, 0.5f});
            // As on the tiles, a pending purchase turns the button grey and puts the waiting text
            // in place of the price.
            b->SetSprite(Sprite(art_, art::ButtonSpriteId(card.pending ? "Grey" : "Green")));
        }
    }
}

}  // namespace game
