#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "field/hud/IGodBookWindow.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/ui/BuyMetaSkillPopup.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "gods/ui/LockAltarLogic.h"
#include "gods/ui/MetaAltarHub.h"
#include "gods/ui/MetaCharacter.h"
#include "gods/ui/MetaGameInitData.h"
#include "economy/links/IAdsShow.h"
#include "gods/ui/SkillRowServices.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

#include <string_view>
#include <vector>

namespace game {

class NoCellForBlessingPopup;

// The full-screen window of the current god: her figure, and either the
// lock with her opening price or the altar hub with her skills. It follows
// the god service: every change of the gods re-initialises it while open.
class MetaGameWindow : public UnderlayWindow<MetaGameWindow> {
public:
    static constexpr std::string_view ClassName = "MetaGameWindow";

    // Takes the window manager (which it registers with), the gods, the
    // texts and the god table; the rest is optional.
    void Construct(WindowManager& windowManager, MetaGameService& metaGameService,
                   LocalizationDatabase& localizationDatabase, const MetaCharacterDatabase& characters,
                   WalletService* wallet, NotEnoughResourcesPopup* notEnoughResourcesPopup,
                   ResourcePurchasePopup* resourcePurchasePopup, BuyMetaSkillPopup* buyMetaSkillPopup,
                   MetaAltarSkillPointsByRewardAds* skillPointsByRewardAds, ResetTheProgressOfGod* resetTheProgressOfGod,
                   IGodBookWindow* characterCardsWindow, GameSounds* sounds, const IRemoteValues* remoteValues,
                   IDailyTasksPage* dailyTasksPage, NoCellForBlessingPopup* noCellForBlessingPopup,
                   IAdsShow* adsRewarded = nullptr);

    // Shows the god's data.
    void Init(const MetaGameInitData& data);
    // The current god's data from the god service, the list rebuilt when asked.
    MetaGameInitData BuildInitData(bool isRecreate, bool isSpawnAnimation) const;
    // Opens the window for the current god on the hub's main page.
    void ShowWindow();
    // Opens the window on a god not opened yet: her shadowed figure, the lock
    // and her opening price; the current god stays as she is.
    void ShowLockedGod(int index);
    void CloseWindow();
    // The hub's close button: back to the god card book.
    void OnHubCloseButton();

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

    const MetaGameInitData& Data() const { return data_; }
    bool LockOfAltarShown() const { return lockOfAltar_; }
    bool MainCharacterUIShown() const { return isCharacterInfoActive_ && isMainCharacterUIActive_; }
    MetaCharacter& Character() { return metaCharacter_; }
    const LockAltarLogic& Lock() const { return lockAltarLogic_; }
    MetaAltarHub& AltarHub() { return altarHub_; }
    ConnectionContentController& GetConnectionContentController() { return altarHub_.ConnectionController(); }
    const std::string& NameText() const { return nameText_; }

    engine::Event<> OnShowed;
    engine::Event<> OnClose;
    // The window took new data: the view redraws.
    engine::Event<> Changed;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void ApplyMainUiRule();
    void OpenBuySkill(const SkillViewData& view);
    void Refresh();

    WindowManager* windowManager_ = nullptr;
    MetaGameService* gods_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    const MetaCharacterDatabase* characters_ = nullptr;
    BuyMetaSkillPopup* buyMetaSkillPopup_ = nullptr;
    IGodBookWindow* book_ = nullptr;
    SkillRowServices services_;
    MetaGameInitData data_;
    MetaCharacter metaCharacter_;
    LockAltarLogic lockAltarLogic_;
    MetaAltarHub altarHub_;
    bool lockOfAltar_ = true;
    bool isCharacterInfoActive_ = true;
    bool isMainCharacterUIActive_ = true;
    bool refreshing_ = false;
    // The window shows a locked god's preview, not the current god.
    bool lockedPreview_ = false;
    std::string nameText_;
    std::vector<engine::Connection> connections_;
};

}  // namespace game
