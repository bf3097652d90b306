/*
 * Declares the artifact window, which owns its rows and upgrade panel and serves as the rows' way
 * to the shared services. Construct comes first, then Initialize, and only after that do the rows
 * exist. Services are borrowed pointers that must outlive the window, and several may be null.
 * Opening the window by whatever path ends in Activate, which refreshes the rows.
 */
#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/windows/WindowManager.h"
#include "data/tables/enums/ETableItemType.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "loot/windows/ArtifactOfferItems.h"
#include "loot/windows/ArtifactPurchaseUpgradeSubWindow.h"
#include "shell/windows/Window.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {


// The artifact window: one row per artifact, closed ones (opened for
// crystals) above opened ones (levelled with loot), the upgrade panel, and a
// button to the loot inventory.
class ArtifactLevelingThroughLootWindow : public Window<ArtifactLevelingThroughLootWindow> {
public:
    // The name under which Show and EnqueueShow ask the window manager for this window.
    static constexpr std::string_view ClassName = "ArtifactLevelingThroughLootWindow";
    static constexpr const char* upgradeButtonTextLocalizationKey =
        "ArtifactPurchaseUpgradeSubWindow_UpgradeButton_Text";

    void Construct(const LootList& lootList, LootInventory& lootInventory, WalletService& walletService,
                   WindowManager& windowManager, const TableItemsDatabase& tableItemsDatabase,
                   TableUpgradeService& tableUpgradeService, LootInventoryWindow& lootInventoryWindow,
                   const LocalizationDatabase* localizationDatabase, NotEnoughResourcesPopup* notEnoughResourcesPopup,
                   AdditionalPurchaseLootPopup& additionalPurchaseLootPopup,
                   ArtifactLevelingThroughLoot& artifactLevelingThroughLoot, GameSounds* sounds,
                   const IRemoteValues* remoteValues);

    // Once, at the end of loading: builds the rows and wires the panel.
    void Initialize(const std::vector<ETableItemType>& levelable);
    void Show();
    void EnqueueShow();
    void UpdateUI();
    void CloseButtonClick();
    void GoToInventoryButtonClick();
    // The four block switches return the window so calls can be chained. They are plain flags, not
    // counters: one unblock undoes several blocks. They stop the button handlers alone, so closing
    // the window from code still works.
    ArtifactLevelingThroughLootWindow& BlockCloseButton() { closeBlocked_ = true; return *this; }
    ArtifactLevelingThroughLootWindow& UnblockCloseButton() { closeBlocked_ = false; return *this; }
    ArtifactLevelingThroughLootWindow& BlockGoToInventoryButton() { inventoryBlocked_ = true; return *this; }
    ArtifactLevelingThroughLootWindow& UnblockGoToInventoryButton() { inventoryBlocked_ = false; return *this; }

    // Also hides the upgrade panel, after the base class has done its part.
    void Deactivate(bool immediately) override;

    // The rows in their order on screen.
    const std::vector<std::unique_ptr<OfferItemForArtifact>>& Rows() const { return rows_; }
    // Returns null when no row has this type. Look the row up again after an artifact is opened,
    // since its row is then replaced and the old pointer will dangle once the retired rows are
    // freed.
    OfferItemForArtifact* GetOffer(ETableItemType type) const;
    ArtifactPurchaseUpgradeSubWindow& UpgradePanel() { return panel_; }
    bool CloseBlocked() const { return closeBlocked_; }
    bool GoToInventoryBlocked() const { return inventoryBlocked_; }

    // Collaborators the rows use.
    const LootList* Loot() const { return list_; }
    LootInventory* Inventory() const { return inventory_; }
    WalletService* Wallet() const { return wallet_; }
    const TableItemsDatabase* TableItems() const { return tableItems_; }
    TableUpgradeService* Artifacts() const { return artifacts_; }
    // May be null; rows then show the localization keys themselves.
    const LocalizationDatabase* Localization() const { return localization_; }
    // May be null; a refused payment then passes without a notice.
    NotEnoughResourcesPopup* NotEnough() const { return notEnough_; }
    ArtifactLevelingThroughLoot* Leveling() const { return leveling_; }
    // May be null; the open-for-crystals row then uses its default price.
    const IRemoteValues* Remote() const { return remote_; }
    // May be null; the purchase is then made without analytics signals.
    engine::SignalBus* Bus() const { return signalBus_; }
    GameSounds* Sounds() const { return sounds_; }

    // Fired after the rows are built, refreshed, changed or replaced. A listener should read
    // Rows() anew, as the row objects may differ from last time.
    engine::Event<> Updated;

protected:
    // Every way the window opens shows its rows anew, in the current language.
    void Activate(bool immediately) override {
        // The base class activates first, then the rows are refreshed.
        Window<ArtifactLevelingThroughLootWindow>::Activate(immediately);
        UpdateUI();
    }
    // The handlers capture this, so they are cut off from the service before the window goes away.
    void WindowDestroy() override { connections_.DisconnectAll(); }

private:
    std::unique_ptr<OfferItemForArtifact> CreateRow(bool special, const UpgradeTableListItemParams& params);
    void TableItemChanged(ETableItemType type, int level);
    void TableItemIsWasOpened(ETableItemType type);

    const LootList* list_ = nullptr;
    LootInventory* inventory_ = nullptr;
    WalletService* wallet_ = nullptr;
    WindowManager* windowManager_ = nullptr;
    const TableItemsDatabase* tableItems_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    LootInventoryWindow* inventoryWindow_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    AdditionalPurchaseLootPopup* purchasePopup_ = nullptr;
    ArtifactLevelingThroughLoot* leveling_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    // Held by value, while the purchase popup keeps a pointer to it from Initialize on; the popup
    // must not use that pointer after this window is gone.
    ArtifactPurchaseUpgradeSubWindow panel_;
    // Rows sit behind pointers because there are two kinds of them, and so that a row's address
    // holds while the vector grows.
    std::vector<std::unique_ptr<OfferItemForArtifact>> rows_;
    // Rows replaced while one of their own handlers ran; freed at the next change.
    std::vector<std::unique_ptr<OfferItemForArtifact>> retired_;
    // Set by the first successful Initialize and not reset.
    bool initialized_ = false;
    bool closeBlocked_ = false;
    bool inventoryBlocked_ = false;
    // Holds the two subscriptions to the upgrade service made in Initialize.
    engine::ConnectionGroup connections_;
};

}  // namespace game
