/*
 * Reports a shortage of crystals or gold and leads the player on to the shop. Show accepts only
 * those two kinds, stores the kind through SetResourceType and then brings the window up, so the
 * title and the button are set before the popup appears. The stored kind later decides both the
 * message and the tab that OnOpenInApp opens.
 */
#include "economy/shop/NotEnoughResourcesPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"

namespace game {

void NotEnoughResourcesPopup::Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                                        ShopPopup& shopPopup, GameSounds* sounds) {
    windowManager_ = &windowManager;
    localization_ = &localizationDatabase;
    shopPopup_ = &shopPopup;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void NotEnoughResourcesPopup::Show(EResourceType resourceType) {
    if (resourceType != EResourceType::Crystal && resourceType != EResourceType::Gold) return;
    SetResourceType(resourceType);
    ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void NotEnoughResourcesPopup::SetResourceType(EResourceType resourceType) {
    resourceType_ = resourceType;
    buyButtonShown_ = resourceType == EResourceType::Crystal;
    titleKey_ = "NotEnoughTitle" + std::string(EnumUtils<EResourceType>::NameOf(resourceType));
    // Without the localization database the key itself becomes the title. The title is stored
    // here, while MessageText looks its text up on each call.
    titleText_ = localization_ != nullptr ? localization_->GetTextInCurrentLocale(titleKey_, this) : titleKey_;
    Changed.Invoke();
}

std::string NotEnoughResourcesPopup::MessageText() const {
    if (resourceType_ != EResourceType::Crystal && resourceType_ != EResourceType::Gold) return {};
    const std::string key = "NotEnoughText" + std::string(EnumUtils<EResourceType>::NameOf(resourceType_));
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

void NotEnoughResourcesPopup::OnOpenInApp() {
    OpeningInAppShop.Invoke(*this);
    if (windowManager_ != nullptr) windowManager_->CloseAll();
    if (shopPopup_ != nullptr) {
        // Gold, or no kind set, leads to the goods tab.
        shopPopup_->Show(resourceType_ == EResourceType::Crystal ? EShopTab::InAppShop : EShopTab::GoodsShop);
    }
    Close(true);
}

void NotEnoughResourcesPopup::OnClose() { Close(true); }

}  // namespace game
