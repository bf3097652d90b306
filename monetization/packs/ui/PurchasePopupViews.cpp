/*
 * Builds the widget trees of two purchase popups on a shared frame of dimmed backdrop, panel and
 * titled header. Each builder lays out the fixed parts once, sends the clicks to the popup window,
 * and leaves whatever can change later to a refresh closure given to the frame's view. The
 * closures reach widgets through handles tested before use, but keep the window, the sprite
 * library and the services as plain pointers, so those must outlive the view.
 */
#include "monetization/packs/ui/PurchasePopupViews.h"

#include "economy/goods/GameResourceService.h"
#include "economy/shop/ui/NoticePopupViews.h"
#include "engine/art/SpriteLibrary.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/NoAdsIAPOfferPopup.h"
#include "monetization/packs/ReceiveOfferPopup.h"
#include "monetization/packs/ui/GoodPicture.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <memory>
#include <string>
#include <vector>

namespace game::PurchasePopupViews {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Above the shop window and its notices.
constexpr int kPopupOrder = 720;
// Goods past the fourth get no row. Rows start at 130 and step by 160, so the last ends at 130 +
// 480 + 148 = 758, above the take button, which starts at 1000 - 50 - 140 = 810; a fifth row would
// end at 918 and run under it.
constexpr int kReceiveRows = 4;
constexpr engine::Color kMessage{0.36f, 0.25f, 0.48f, 1};

// Plain pointers for use while a popup is being built; the closures that run later must not keep
// them.
struct Frame {
    NoticePopupView* view = nullptr;
    ui::Image* panel = nullptr;
};

// The title is a localization key, not the text shown. The view becomes a child of the popup's
// window, and only the panel's height differs between popups.
Frame AddFrame(engine::Object& window, const engine::art::SpriteLibrary* art, float height, const std::string& title) {
    auto& view = window.AddChild<NoticePopupView>();
    view.SetSortingOrder(kPopupOrder);
    AddDim(view, art, {0.08f, 0.02f, 0.12f, 0.62f});
    auto& panel = AddPanel(view, art, {0, 0}, {880, height});
    auto& header = AddPanelHeader(panel, art, 620, -44);
    auto& text = AddLocalizedText(header, title, 56, kLight, ui::HorizontalAlignment::Center, "Title");
    text.Stretch(20, 0, 20, 0);
    text.SetAutoSize(34);
    text.SetBold(true);
    text.SetOutline(kTitleOutline, 5);
    return {&view, &panel};
}

}  // namespace

// The two price texts start empty and get their content from the refresh at the end, which asks
// the window for the current values on each run.
void BuildNoAds(NoAdsIAPOfferPopup& popup, const engine::art::SpriteLibrary& library) {
    const engine::art::SpriteLibrary* lib = &library;
    Frame frame = AddFrame(popup, lib, 980, "NoAdsPopupTitle");
    NoAdsIAPOfferPopup* window = &popup;
    frame.view->OnClick(AddCloseButton(*frame.panel, lib), [window] { window->OnClose(); });
    auto& glow = AddImage(*frame.panel, lib, art::kGlow, {1, 0.92f, 0.6f, 0.9f}, "Glow");
    glow.Place({0.5f, 0}, {0, 90}, {330, 330}, {0.5f, 0});
    auto& icon = AddImage(*frame.panel, lib, art::kAdIcon, {1, 1, 1, 1}, "Picture");
    icon.Place({0.5f, 0}, {0, 140}, {220, 220}, {0.5f, 0});
    // A child of the picture, inset by 30 on each side, so it covers 160 of the picture's 220 and
    // moves with it.
    auto& cross = AddImage(icon, lib, art::kCrossIcon, {1, 1, 1, 1}, "Cross");
    cross.Stretch(30, 30, 30, 30);
    auto& message = AddLocalizedText(*frame.panel, "NoAdsPopupText", 44, kMessage, ui::HorizontalAlignment::Center,
                                     "Message");
    message.Place({0.5f, 0}, {0, 400}, {760, 200}, {0.5f, 0});
    message.SetWordWrap(true);
    message.SetAutoSize(28);
    auto& before = AddText(*frame.panel, "", 48, kMuted, ui::HorizontalAlignment::Center, "BeforePrice");
    before.Place({0.5f, 0}, {0, 620}, {400, 70}, {0.5f, 0});
    // The line is a child of the old price and has no switch of its own: the refresh only turns
    // the text on or off. Its width stays 260 whatever the length of the price.
    auto& strike = AddImage(before, lib, art::kWhite, {0.85f, 0.15f, 0.2f, 0.95f}, "Strike");
    strike.Place({0.5f, 0.5f}, {0, 0}, {260, 6}, {0.5f, 0.5f});
    // Made without a label, because two separate texts share its height of 150: the caption takes
    // 70 and the price 76.
    auto& buy = AddButton(*frame.panel, lib, "Green", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -50}, {480, 150}, {0.5f, 1});
    auto& caption = AddLocalizedText(buy, "NoAdsPopupBuy", 40, kLight, ui::HorizontalAlignment::Center, "Caption");
    caption.Place({0, 1}, {0, 0}, {480, 70}, {0, 1});
    caption.SetBold(true);
    auto& price = AddText(buy, "", 52, kLight, ui::HorizontalAlignment::Center, "Price");
    price.Place({0, 0}, {0, 6}, {480, 76}, {0, 0});
    price.SetBold(true);
    price.SetAutoSize(28);
    price.SetOutline({0.1f, 0.3f, 0.1f, 1}, 4);
    frame.view->OnClick(buy, [window] { window->Buy(); });
    const auto beforeHandle = before.GetHandle<ui::Text>();
    const auto priceHandle = price.GetHandle<ui::Text>();
    const auto buyHandle = buy.GetHandle<ui::Button>();
    frame.view->SetRefresh([=] {
        if (auto* t = beforeHandle.Get()) {
            t->SetText(window->BeforePriceText());
            t->SetActive(!window->BeforePriceText().empty());
        }
        if (auto* t = priceHandle.Get()) t->SetText(window->PriceText());
        // Only the sprite follows the pending state. The click stays connected, so a tap on the
        // grey button still reaches the window's Buy.
        if (auto* b = buyHandle.Get()) b->SetSprite(Sprite(lib, art::ButtonSpriteId(window->BuyPending() ? "Grey" : "Green")));
    });
}

// Builds all rows blank, then fills or hides them whenever the window's pack key changes.
void BuildReceive(ReceiveOfferPopup& popup, IAPOfferService& packs, GameResourceService* goods,
                  const engine::art::SpriteLibrary& library) {
    const engine::art::SpriteLibrary* lib = &library;
    Frame frame = AddFrame(popup, lib, 1000, "ReceiveOfferTitle");
    ReceiveOfferPopup* window = &popup;
    // Closing takes the same path as the take button, so both ways out of the popup call
    // OnReceive.
    frame.view->OnClick(AddCloseButton(*frame.panel, lib), [window] { window->OnReceive(); });
    struct Row {
        engine::Handle<ui::Image> frame;
        engine::Handle<ui::Image> icon;
        engine::Handle<ui::Text> text;
    };
    // Shared ownership keeps the row handles alive after this function returns, for as long as the
    // refresh closure exists.
    auto rows = std::make_shared<std::vector<Row>>();
    for (int i = 0; i < kReceiveRows; ++i) {
        auto& row = AddImage(*frame.panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Good" + std::to_string(i));
        row.Place({0.5f, 0}, {0, 130.0f + i * 160.0f}, {760, 148}, {0.5f, 0});
        auto& icon = AddImage(row, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0, 0.5f}, {24, 0}, {116, 116}, {0, 0.5f});
        icon.SetPreserveAspect(true);
        auto& text = AddFittedText(row, lib, 44, kInk, ui::HorizontalAlignment::Left, "Text", 24);
        text.Place({0, 0}, {170, 0}, {570, 148}, {0, 0});
        text.SetBold(true);
        rows->push_back({row.GetHandle<ui::Image>(), icon.GetHandle<ui::Image>(), text.GetHandle<ui::Text>()});
    }
    auto& take = AddLocalizedButton(*frame.panel, lib, "Green", "ReceiveOfferButton", 52, "Main");
    take.Place({0.5f, 1}, {0, -50}, {440, 140}, {0.5f, 1});
    frame.view->OnClick(take, [window] { window->OnReceive(); });
    IAPOfferService* service = &packs;
    // The pack last drawn ("\x01": none yet).
    auto keep = std::make_shared<std::string>("\x01");
    frame.view->SetRefresh([=] {
        // Icons and texts are set once per pack, not on each refresh. An empty key also differs
        // from the starting mark, so the first refresh goes through for it too.
        if (*keep == window->PackKey()) return;
        *keep = window->PackKey();
        const std::optional<OfferRemoteData> pack = service->GetOfferPack(window->PackKey());
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const Row& row = (*rows)[i];
            // A pack of two goods shows rows 0 and 1 and hides 2 and 3; a key without a pack hides
            // them all.
            const bool shown = pack && i < pack->goods.size();
            SetShown(row.frame, shown);
            if (!shown) continue;
            // Without the goods service, or when the good does not convert, the row keeps its
            // picture step but its text is emptied, so nothing from the previous pack stays.
            const GameResource good = goods == nullptr ? nullptr : goods->ConvertGoodToResource(pack->goods[i]);
            if (auto* icon = row.icon.Get()) ShowIcon(*icon, GoodPicture(goods, pack->goods[i], lib), lib);
            if (auto* text = row.text.Get()) text->SetText(good != nullptr ? goods->GetDescription(*good) : "");
        }
    });
}

}  // namespace game::PurchasePopupViews
