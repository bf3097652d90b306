#pragma once

#include <string>
#include <string_view>

#include "data/tables/enums/EResourceType.h"
#include "engine/signal/Event.h"
#include "data/localization/LocalizationDatabase.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {

// The shop window holds the doll shop, which shows this popup: a unit that
// creates this popup includes ShopPopup.h as well.
class ShopPopup;

// Tells the player that the crystals or the gold do not reach; for crystals
// it offers the in-app tab of the shop.
class NotEnoughResourcesPopup : public Window<NotEnoughResourcesPopup> {
public:
    static constexpr std::string_view ClassName = "NotEnoughResourcesPopup";

    // Takes the window manager (which it registers with), the texts, the
    // shop window and the sounds (optional).
    void Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase, ShopPopup& shopPopup,
                   GameSounds* sounds);

    // For Crystal or Gold: sets the kind, plays the sound and shows the
    // popup at once; any other kind does nothing.
    void Show(EResourceType resourceType);
    // Keeps the kind, shows the buy button for crystals only and takes the
    // title of "NotEnoughTitle" and the kind's name.
    void SetResourceType(EResourceType resourceType);
    // The buy button: tells the listeners, closes every window and opens
    // the shop on the in-app tab (crystals) or the goods tab.
    void OnOpenInApp();
    // The close button.
    void OnClose();

    EResourceType ResourceType() const { return resourceType_; }
    const std::string& TitleText() const { return titleText_; }
    // The localization key of the title.
    const std::string& TitleKey() const { return titleKey_; }
    bool BuyButtonShown() const { return buyButtonShown_; }
    // The line under the title: the text of "NotEnoughText" and the kind's
    // name in the current language.
    std::string MessageText() const;

    // The player leaves for the shop; raised before the windows close.
    engine::Event<NotEnoughResourcesPopup&> OpeningInAppShop;
    // The kind changed: the view refreshes its title and button.
    engine::Event<> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    ShopPopup* shopPopup_ = nullptr;
    GameSounds* sounds_ = nullptr;
    EResourceType resourceType_ = EResourceType::None;
    std::string titleKey_;
    std::string titleText_;
    bool buyButtonShown_ = false;
};

}  // namespace game
