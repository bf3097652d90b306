/*
 * Holds one offer of missing goods and sells it as a whole for crystals. UpdateUI stores the
 * offer, Show opens the window, and the view reads the offer and its names back while it is open.
 * BuyButtonClick turns the offer into one resource list and uses that same list for the place
 * check and for the grant, with the charge in between. A completed purchase resets the offer, so
 * UpdateUI must run again before the next sale.
 */
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldResource.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "gods/altar/AltarPurchaseSignals.h"
#include "shell/windows/WindowManager.h"

#include <memory>

namespace game {

// Keeps plain pointers and owns none of these objects, so they must outlive the popup.
void AdditionalPurchaseResourcesPopup::Construct(WindowManager& windowManager, WalletService& wallet,
                                                 GameResourceService& goods, NotEnoughResourcesPopup* notEnough,
                                                 NoPlaceOnFieldPopup* noPlace, GameSounds* sounds,
                                                 const LocalizationDatabase* localization) {
    windows_ = &windowManager;
    wallet_ = &wallet;
    goods_ = &goods;
    notEnough_ = notEnough;
    noPlace_ = noPlace;
    sounds_ = sounds;
    localization_ = localization;
    windowManager.RegisterCreatedWindow(*this);
}

void AdditionalPurchaseResourcesPopup::UpdateUI(const MissingGoodsOffer& offer) {
    if (offer.Empty()) {
        engine::log::Error("The altar offers no missing goods to buy");
        return;
    }
    offer_ = offer;
}

void AdditionalPurchaseResourcesPopup::Show() {
    // Returning before the sound keeps a repeated call on an open popup silent.
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windows_, ClassName);
}

std::string AdditionalPurchaseResourcesPopup::Text(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
}

// The entries match the view's tiles by index: one per good, then gold last when its amount is
// above zero. Skulls, a level 3 doll and some gold give three names, with "{level}" in the doll's
// text replaced by "3".
std::vector<std::string> AdditionalPurchaseResourcesPopup::ItemNames() const {
    std::vector<std::string> names;
    for (const Good& good : offer_.goods) {
        if (good.goodName == EGoodName::Unit) {
            names.push_back(
                ReplaceAll(Text("AdditionalPurchaseResourcesDoll"), "{level}", std::to_string(good.unitLevel)));
        } else if (good.goodName == EGoodName::Skulls) {
            names.push_back(Text("AdditionalPurchaseResourcesSkulls"));
        } else {
            // A good of any other kind still takes an empty entry; leaving it out would shift the
            // later names onto the wrong tiles.
            names.emplace_back();
        }
    }
    if (offer_.gold > engine::LargeNumber(0)) names.push_back(Text("AdditionalPurchaseResourcesGold"));
    return names;
}

// Gold is kept apart from offer_.goods, so it is wrapped in a resource of its own and added last.
// This uses goods_ unchecked; BuyButtonClick tests it first.
GameResources AdditionalPurchaseResourcesPopup::Goods() const {
    GameResources list;
    for (const Good& good : offer_.goods) list.push_back(goods_->ConvertGoodToResource(good));
    if (offer_.gold > engine::LargeNumber(0)) list.push_back(std::make_shared<GoldResource>(offer_.gold));
    return list;
}

bool AdditionalPurchaseResourcesPopup::BuyButtonClick() {
    if (offer_.Empty() || goods_ == nullptr || wallet_ == nullptr) return false;
    const GameResources list = Goods();
    // The place first, as the doll shop does: nothing is taken for a doll
    // that would be dropped.
    if (!goods_->CanReceiveResource(list)) {
        if (noPlace_ != nullptr) {
            noPlace_->Show();
        } else {
            ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        }
        return false;
    }
    // The charge is the last step that can refuse the sale. Past it the goods are granted with no
    // further check, so a new condition belongs above this line.
    if (!wallet_->TrySubtractCrystal(offer_.crystals)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        if (notEnough_ != nullptr) notEnough_->Show(EResourceType::Crystal);
        return false;
    }
    goods_->ReceiveResource(list);
    ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    // Saved before the reset below, because both analytics signals still need the price.
    const int price = offer_.crystals;
    offer_ = {};
    Close(true);
    if (signalBus_ != nullptr) {
        // Fired after the charge, so wallet_->Crystal() reports the balance left once the price is
        // taken.
        signalBus_->Fire<AnalyticsSignal>(AltarItemsBuySignal(price));
        signalBus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("Altar_Items_Buy", price, wallet_->Crystal()));
    }
    Bought.Invoke();
    return true;
}

void AdditionalPurchaseResourcesPopup::ExitButtonClick() {
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

}  // namespace game
