#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "foundation/sound/GameSounds.h"
#include "loot/artifacts/TableItemInfo.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The artifact list: one row per artifact with its name, level, effects
// and an upgrade for crystals (the artifact's upgrade price). The rows are
// built at load complete and follow every level change and opening. An
// artifact that is not open yet (its loot neither) is not levelled here:
// its row says so and its button takes nothing.
class UpgradeTableListPopup : public Window<UpgradeTableListPopup> {
public:
    static constexpr std::string_view ClassName = "UpgradeTableListPopup";
    static constexpr const char* upgradeLocalizationKey = "UpgradeTableListItem_Upgrade";
    static constexpr const char* maxUpgradeLocalizationKey = "UpgradeTableItemUpgradeMax";
    static constexpr const char* closedLocalizationKey = "UpgradeTableListItemClosed";

    // One row.
    struct UpgradeTableListItem {
        UpgradeTableListItemParams params;
        std::string itemName;
        std::string itemDescription;
        std::string itemLevel;
        std::string upgradeButtonText;
        // The artifact is open: only then can it be upgraded here.
        bool opened = false;
        // The upgrade button takes a tap: open and below the top level.
        bool CanUpgrade() const { return opened && params.itemInfo.canUpgrade; }
    };

    void Construct(WindowManager& windowManager, TableUpgradeService& tableUpgradeService,
                   SaveDataService* saveDataService, const LocalizationDatabase* localizationDatabase,
                   WalletService& walletService, NotEnoughResourcesPopup* notEnoughResourcesPopup, GameSounds* sounds);

    void InitItems();
    void Show();
    void CloseButton();
    // A row's upgrade: one level for its crystal price, or the not-enough
    // notice. False when nothing was bought.
    bool ItemUpgradeButton(std::size_t row);

    const std::vector<UpgradeTableListItem>& Items() const { return items_; }
    // The artifacts listed, in their order.
    std::vector<ETableItemType> itemTypes{ETableItemType::DemonicBook, ETableItemType::AlchemySet,
                                          ETableItemType::SummoningScroll, ETableItemType::MagicBall};

protected:
    // Every way the list opens shows its rows anew, in the current language.
    void Activate(bool immediately) override {
        Window<UpgradeTableListPopup>::Activate(immediately);
        for (UpgradeTableListItem& row : items_) Init(row);
    }
    void WindowDestroy() override { connections_.DisconnectAll(); }

private:
    void Init(UpgradeTableListItem& row);
    void Refresh(ETableItemType type);
    std::string Localized(const std::string& key) const;

    WindowManager* windowManager_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    WalletService* wallet_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::vector<UpgradeTableListItem> items_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
