#pragma once

#include <string_view>

#include "economy/shop/EShopTab.h"
#include "economy/shop/ShopTabButton.h"
#include "engine/signal/Event.h"
#include "economy/shop/IShopGift.h"
#include "economy/shop/IShopGoodsPanel.h"
#include "economy/shop/IShopInAppPanel.h"
#include "economy/shop/UnitShop.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

namespace game {


// The full-screen shop window with its three tabs: the doll shop, the
// in-app tab and the goods tab. Every opening shows it at once, after
// closing every other window; it never waits in the popup queue. The window
// also carries the gift button, shown while the room's gift is due.
class ShopPopup : public UnderlayWindow<ShopPopup> {
public:
    static constexpr std::string_view ClassName = "ShopPopup";

    ShopPopup();

    // Takes the window manager (which it registers with), the doll shop, and
    // optionally the sounds and the room's gift.
    void Construct(WindowManager& windowManager, UnitShop& unitShop, GameSounds* sounds, IShopGift* gift);

    // Opens the window on the doll shop.
    void Show();
    // Switches to the tab when the window is open, else opens it on the tab.
    void Show(EShopTab tab);
    // The same, ignored while the tabs are frozen. It does not queue.
    void EnqueueShow(EShopTab tab);
    // The close button: ignored while the close is frozen; closes the doll
    // shop and the window and tells the bottom bar, when the window is open.
    void CloseClick();
    // The tab buttons: ignored while frozen or when the tab is current.
    void ShopTabButton();
    void InAppTabButton();
    void GoodsTabButton();
    // The gift button: grants the room's gift once when it is due.
    void TakeGift();

    bool IsTabFreeze = false;
    bool IsCloseFreeze = false;

    EShopTab CurrentTab() const { return currentTab_; }
    bool IsOpen() const;
    const game::ShopTabButton& UnitShopTab() const { return unitShopTabButton_; }
    const game::ShopTabButton& InAppTab() const { return inAppTabButton_; }
    const game::ShopTabButton& GoodsTab() const { return goodsShopTabButton_; }
    // Which tab content is shown; the in-app and goods tabs are empty until
    // their offers are built, and show so.
    bool InAppContentShown() const { return inAppContentShown_; }
    bool GoodsContentShown() const { return goodsContentShown_; }
    // True while the room's gift can be taken: the gift button shows.
    bool GiftButtonShown() const;
    UnitShop& Units() const { return *unitShop_; }
    // The goods tab's content; none keeps the tab's empty state.
    void SetGoodsPanel(IShopGoodsPanel* panel) {
        goodsPanel_ = panel;
        Changed.Invoke();
    }
    bool HasGoodsPanel() const { return goodsPanel_ != nullptr; }
    // The in-app tab's content; none keeps the tab's empty state.
    void SetInAppPanel(IShopInAppPanel* panel) {
        inAppPanel_ = panel;
        Changed.Invoke();
    }
    bool HasInAppPanel() const { return inAppPanel_ != nullptr; }

    bool IsAboveBotomUi() const override { return true; }
    void Activate(bool immediately) override;

    // Raised after the window opened on a tab.
    engine::Event<> OnShowed;
    // A tab changed or the gift was taken: the view redraws.
    engine::Event<> Changed;

private:
    void OpenWindow(EShopTab tab);
    void OpenTab(EShopTab tab);
    void OnTabButton(EShopTab tab);

    WindowManager* windowManager_ = nullptr;
    UnitShop* unitShop_ = nullptr;
    GameSounds* sounds_ = nullptr;
    IShopGift* gift_ = nullptr;
    IShopGoodsPanel* goodsPanel_ = nullptr;
    IShopInAppPanel* inAppPanel_ = nullptr;
    game::ShopTabButton unitShopTabButton_{"shop_tab_dolls_active", "shop_tab_dolls"};
    game::ShopTabButton inAppTabButton_{"shop_tab_gems_active", "shop_tab_gems"};
    game::ShopTabButton goodsShopTabButton_{"shop_tab_goods_active", "shop_tab_goods"};
    bool inAppContentShown_ = false;
    bool goodsContentShown_ = false;
    EShopTab currentTab_ = EShopTab::None;
};

}  // namespace game
