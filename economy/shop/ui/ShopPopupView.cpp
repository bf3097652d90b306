/*
 * Builds the shop window's widgets once and then rewrites their state from the shop and the doll
 * shop. Build makes a fixed set of row slots, a separate ad card, three tabs and their areas, and
 * wires each button to the object that handles it. Redraw copies the current tab, offers, prices
 * and ad state into those widgets; Update calls it every frame, so nothing set on them elsewhere
 * lasts if Redraw also sets it. Slot number, click index and position in the doll shop's item list
 * are the same number throughout. Widgets are reached through handles, and one that is gone is
 * skipped.
 */
#include "economy/shop/ui/ShopPopupView.h"

#include "data/localization/LocalizedFormat.h"

#include "economy/art/BoxArt.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Twelve slots of 100 fill 295 to 1495 of the 1640 high panel, and the gift button starts at 1506.
// One more slot would run into it.
constexpr int kRowSlots = 12;
constexpr float kRowHeight = 100.0f;

// The empty state of a tab whose offers are not in the game yet.
engine::Object& AddEmptyTab(engine::Object& panel, const art::SpriteLibrary& library, const char* key, std::string_view icon,
                            const char* name, float top = 330.0f) {
    // The default top suits a parent that starts at the panel's top. Both callers pass 30 instead,
    // because their areas already start at 300, which gives the same 330 in the panel.
    auto& content = panel.AddChild<ui::RectTransform>(name);
    content.Place({0.5f, 0}, {0, top}, {880, 1140}, {0.5f, 0});
    AddImage(content, &library, icon, {1, 1, 1, 0.35f}, "Icon").Place({0.5f, 0}, {0, 200}, {260, 260}, {0.5f, 0});
    auto& text = AddLocalizedText(content, key, 50, kMuted, ui::HorizontalAlignment::Center, "Empty");
    text.Place({0.5f, 0}, {0, 520}, {760, 200}, {0.5f, 0});
    text.SetWordWrap(true);
    return content;
}

// One doll row: picture, name, income, level and the price button.
ShopPopupView::Row AddRow(engine::Object& parent, const art::SpriteLibrary* lib, const std::string& name, float top) {
    ShopPopupView::Row row;
    auto& frame = AddImage(parent, lib, art::kSlotFrame, {1, 1, 1, 1}, name);
    // The frame is 8 lower than the slot's pitch, which leaves the gap between rows.
    frame.Place({0.5f, 0}, {0, top}, {920, kRowHeight - 8}, {0.5f, 0});
    auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {20, 0}, {84, 84}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    auto& title = AddFittedText(frame, lib, 36, kInk, ui::HorizontalAlignment::Left, "Name", 24);
    title.Place({0, 0}, {124, 2}, {400, 50}, {0, 0});
    title.SetBold(true);
    auto& income = AddText(frame, "", 30, kMuted, ui::HorizontalAlignment::Left, "Income");
    income.Place({0, 0}, {124, 48}, {400, 42}, {0, 0});
    auto& level = AddText(frame, "", 34, kInk, ui::HorizontalAlignment::Center, "Level");
    level.Place({0, 0.5f}, {530, 0}, {100, 60}, {0, 0.5f});
    // Made without a caption, because the coin and the price are children of their own that Redraw
    // changes separately.
    auto& buy = AddButton(frame, lib, "Green", "", 0, "Buy");
    // Hangs from the right edge and covers 658 to 908 of the row's 920. The level ends at 630 and
    // the name at 524, so widening any of them means moving its neighbours.
    buy.Place({1, 0.5f}, {-12, 0}, {250, 80}, {1, 0.5f});
    auto& coin = AddImage(buy, lib, art::kGoldIcon, {1, 1, 1, 1}, "Coin");
    coin.Place({0, 0.5f}, {14, 0}, {56, 56}, {0, 0.5f});
    auto& price = AddFittedText(buy, lib, 38, kLight, ui::HorizontalAlignment::Center, "Price", 24);
    price.SetWordWrap(false);
    price.Place({0, 0}, {70, 0}, {162, 80}, {0, 0});
    price.SetBold(true);
    price.SetOutline({0.1f, 0.3f, 0.1f, 1}, 3);
    // Only handles leave this function. The blank texts and the missing-picture icon stay until
    // Redraw first fills the row.
    row.frame = frame.GetHandle<ui::Image>();
    row.icon = icon.GetHandle<ui::Image>();
    row.name = title.GetHandle<ui::Text>();
    row.income = income.GetHandle<ui::Text>();
    row.level = level.GetHandle<ui::Text>();
    row.buy = buy.GetHandle<ui::Button>();
    row.coin = coin.GetHandle<ui::Image>();
    row.price = price.GetHandle<ui::Text>();
    return row;
}

}  // namespace

ShopPopupView& ShopPopupView::Build(ShopPopup& shop, UnitShop& units, const art::SpriteLibrary& library,
                                    const LocalizationDatabase* localization) {
    auto& view = shop.AddChild<ShopPopupView>();
    // Below the 700 of the notice popups, so a notice opens over the shop.
    view.SetSortingOrder(500);
    // These pointers must be set before the first Redraw, which uses the shop and the doll shop
    // without a null check. A view created by other means than Build would not have them.
    view.shop_ = &shop;
    view.units_ = &units;
    view.art_ = &library;
    view.localization_ = localization;
    const art::SpriteLibrary* lib = &library;

    auto& panel = *AddPopupFrame(view, lib, {{0, 20}, {1000, 1640}, 620, "ShopWindowCaption", 64}).panel;
    auto& close = AddCloseButton(panel, lib);

    // The order doll shop, in-app, goods is repeated by the click handlers below and by the
    // selected flags in Redraw; change all three together.
    const std::string tabIcons[] = {art::BoxSpriteId("Shop"), std::string(art::kCrystalIcon), std::string(art::kGoldIcon)};
    for (int i = 0; i < 3; ++i) {
        auto& tab = AddButton(panel, lib, "Purple", "", 0, "Tab" + std::to_string(i));
        // Centres at -300, 0 and 300 with a width of 280 leave gaps of 20 between the tabs. Their
        // lower edge at 280 stays above the rows at 295.
        tab.Place({0.5f, 0}, {(i - 1) * 300.0f, 130}, {280, 150}, {0.5f, 0});
        auto& icon = AddImage(tab, lib, tabIcons[i], {1, 1, 1, 1}, "Icon");
        icon.Stretch(70, 20, 70, 30);
        icon.SetPreserveAspect(true);
        view.tabs_.push_back({tab.GetHandle<ui::Button>()});
    }

    auto& dolls = panel.AddChild<ui::RectTransform>("Dolls");
    dolls.Place({0.5f, 0}, {0, 295}, {920, kRowSlots * kRowHeight}, {0.5f, 0});
    view.dollsContent_ = dolls.GetHandle();
    UnitShop* shopUnits = &units;
    for (int i = 0; i < kRowSlots; ++i) {
        Row row = AddRow(dolls, lib, "Row" + std::to_string(i), i * kRowHeight);
        // The slot number is captured by value and passed as the item index, so Redraw has to keep
        // drawing item i in slot i or a click would buy another doll.
        view.connections_.push_back(row.buy.Get()->OnClick().Subscribe([shopUnits, i] { shopUnits->OnBuyClick(i); }));
        view.rows_.push_back(row);
    }
    // Laid exactly over the last slot, at 1100. Redraw hides that row while the card shows.
    view.adCard_ = AddRow(dolls, lib, "AdCard", (kRowSlots - 1) * kRowHeight);
    view.adCard_.frame.Get()->SetColor({1.0f, 0.88f, 0.55f, 1});
    view.connections_.push_back(view.adCard_.buy.Get()->OnClick().Subscribe([shopUnits] { shopUnits->OnAdCardClick(); }));

    auto& inApp = panel.AddChild<ui::RectTransform>("InApp");
    inApp.Place({0.5f, 0}, {0, 300}, {940, 1320}, {0.5f, 0});
    view.inAppContent_ = inApp.GetHandle();
    view.inAppEmpty_ = AddEmptyTab(inApp, library, "ShopInAppEmpty", art::kCrystalIcon, "Empty", 30.0f).GetHandle();
    auto& goods = panel.AddChild<ui::RectTransform>("Goods");
    goods.Place({0.5f, 0}, {0, 300}, {940, 1320}, {0.5f, 0});
    view.goodsContent_ = goods.GetHandle();
    view.goodsEmpty_ = AddEmptyTab(goods, library, "ShopGoodsEmpty", art::kGoldIcon, "Empty", 30.0f).GetHandle();

    auto& gift = AddLocalizedButton(panel, lib, "Orange", "ShopGiftTake", 46, "Gift");
    gift.Place({0.5f, 1}, {0, -24}, {420, 110}, {0.5f, 1});
    auto& giftIcon = AddImage(gift, lib, art::BoxSpriteId("Gift"), {1, 1, 1, 1}, "Icon");
    giftIcon.Place({0, 0.5f}, {18, -6}, {96, 96}, {0, 0.5f});
    giftIcon.SetPreserveAspect(true);
    view.gift_ = gift.GetHandle<ui::Button>();

    ShopPopup* window = &shop;
    auto& c = view.connections_;
    ShopPopupView* self = &view;
    view.OnClick(close, [window] { window->CloseClick(); });
    view.OnClick(*view.tabs_[0].button, [window] { window->ShopTabButton(); });
    view.OnClick(*view.tabs_[1].button, [window] { window->InAppTabButton(); });
    view.OnClick(*view.tabs_[2].button, [window] { window->GoodsTabButton(); });
    view.OnClick(gift, [window] { window->TakeGift(); });
    c.push_back(shop.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(units.ItemsChanged.Subscribe([self] { self->dirty_ = true; }));
    // Fills the widgets now, so the view is complete before its first update.
    view.Redraw();
    return view;
}

void ShopPopupView::Update(const engine::FrameTime&) {
    // The wallet changes under an open shop (income): the price buttons follow.
    Redraw();
}

void ShopPopupView::Redraw() {
    dirty_ = false;
    const bool dollsShown = shop_->CurrentTab() == EShopTab::UnitShop;
    if (auto* o = dollsContent_.Get()) o->SetActive(dollsShown);
    if (auto* o = inAppContent_.Get()) o->SetActive(shop_->InAppContentShown());
    if (auto* o = goodsContent_.Get()) o->SetActive(shop_->GoodsContentShown());
    // The empty states are children of the tab areas, so this decides only what an open tab shows;
    // the area's own state still hides them with the tab.
    if (auto* o = goodsEmpty_.Get()) o->SetActive(!shop_->HasGoodsPanel());
    if (auto* o = inAppEmpty_.Get()) o->SetActive(!shop_->HasInAppPanel());
    if (auto* o = gift_.Get()) o->SetActive(shop_->GiftButtonShown());
    const bool selected[] = {shop_->UnitShopTab().IsSelected(), shop_->InAppTab().IsSelected(),
                             shop_->GoodsTab().IsSelected()};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (auto* b = tabs_[i].button.Get()) {
            b->SetSprite(Sprite(art_, art::ButtonSpriteId(selected[i] ? "Yellow" : "Purple")));
        }
    }
    const auto& items = units_->Items();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        ui::Image* frame = row.frame.Get();
        if (frame == nullptr) continue;
        // Slots past the end of the list are hidden, and items past the last slot are not drawn.
        // With 3 items, slots 0 to 2 show and 3 to 11 are off.
        frame->SetActive(i < items.size());
        if (i >= items.size()) continue;
        const UnitShopItem& item = items[i];
        const bool info = item.ShowsInfo();
        frame->SetColor(info ? engine::Color{1, 1, 1, 1} : engine::Color{0.75f, 0.7f, 0.8f, 1});
        if (auto* icon = row.icon.Get()) {
            const engine::render::SpriteRef picture = info ? units_->UnitPicture(item.Params().name) : nullptr;
            // The lock stands for a row without info, and also for a known doll that has no
            // picture.
            icon->SetSprite(picture ? picture : Sprite(art_, art::kLockIcon));
        }
        if (auto* t = row.name.Get()) t->SetText(info ? item.UnitName() : "???");
        if (auto* t = row.income.Get()) {
            t->SetText(info ? LocalizedFormat(localization_, "IncomePerSecond", "{value}",
                                              item.Params().income.ToNaturalString())
                            : "");
        }
        if (auto* t = row.level.Get()) {
            // Levels count from 0 inside and from 1 on screen, so level 4 reads as 5.
            t->SetText(info ? LocalizedFormat(localization_, "DollLevelShort", "{level}",
                                              std::to_string(item.Params().level + 1))
                            : "");
        }
        const bool crystal = item.State() == UnitShopItemState::BuyForCrystal;
        // The order matters: a row without info stops here and its price is never checked.
        const bool affordable = info && units_->CanAfford(static_cast<int>(i)) && units_->BuyButtonsInteractable();
        // An ad row has no price to draw, so it takes the ad face and skips the price part below.
        if (item.Params().isAd) {
            DrawAdButton(row);
            continue;
        }
        if (auto* b = row.buy.Get()) {
            b->SetActive(info);
            // Does not depend on the wallet: a doll the player cannot afford gets a grey button
            // that still passes its click to OnBuyClick.
            b->SetInteractable(units_->BuyButtonsInteractable());
            // Grey is tested first, so an unaffordable crystal row is grey and not blue.
            b->SetSprite(Sprite(art_, art::ButtonSpriteId(!affordable ? "Grey" : crystal ? "Blue" : "Green")));
        }
        if (auto* coin = row.coin.Get()) coin->SetSprite(Sprite(art_, crystal ? art::kCrystalIcon : art::kGoldIcon));
        if (auto* t = row.price.Get()) t->SetText(item.PriceText());
    }
    // The card takes the last row's place while it offers a doll.
    const std::optional<int> cardLevel = units_->AdCardLevel();
    // Tests for a value and not for a level above zero, since level 0 is a valid card and reads as
    // 1.
    if (auto* frame = adCard_.frame.Get()) frame->SetActive(cardLevel.has_value());
    if (cardLevel) {
        if (!rows_.empty()) {
            // Has to come after the row loop, which switches this row on again on each pass. That
            // is also how the row returns once the card is gone.
            if (auto* last = rows_.back().frame.Get()) last->SetActive(false);
        }
        const std::string id = units_->AdCardUnitId();
        if (auto* icon = adCard_.icon.Get()) {
            const engine::render::SpriteRef picture = units_->UnitPicture(id);
            icon->SetSprite(picture ? picture : Sprite(art_, art::kMissing));
        }
        if (auto* t = adCard_.name.Get()) {
            t->SetText(localization_ != nullptr ? localization_->GetTextInCurrentLocale("UnitShopAdCardTitle")
                                                : std::string("UnitShopAdCardTitle"));
        }
        // The card has no income to show, so this line carries the doll's name and the name line
        // above carries the card's title. Without texts, the bare id appears.
        if (auto* t = adCard_.income.Get()) {
            t->SetText(localization_ != nullptr ? localization_->GetTextInCurrentLocale(id + "Name") : id);
        }
        if (auto* t = adCard_.level.Get()) {
            t->SetText(LocalizedFormat(localization_, "DollLevelShort", "{level}", std::to_string(*cardLevel + 1)));
        }
        DrawAdButton(adCard_);
    }
}

void ShopPopupView::DrawAdButton(Row& row) const {
    // The ad icon while a video is ready, the timer while one loads or the
    // shop waits.
    const bool ready = units_->AdFace() == UnitShopAdRow::Face::Ready;
    if (auto* b = row.buy.Get()) {
        // Needed because the slot may have held a row without info before, whose button was
        // hidden.
        b->SetActive(true);
        b->SetSprite(Sprite(art_, art::ButtonSpriteId(ready ? "Orange" : "Grey")));
    }
    if (auto* coin = row.coin.Get()) coin->SetSprite(Sprite(art_, ready ? art::kAdIcon : art::kTimerIcon));
    if (auto* t = row.price.Get()) t->SetText(units_->AdButtonText());
}

void ShopPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

}  // namespace game
