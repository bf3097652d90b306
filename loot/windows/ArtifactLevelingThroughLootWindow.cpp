/*
 * Builds the artifact rows from the upgrade service and keeps them in step with it. Construct
 * stores the collaborators, Initialize then makes the rows, wires the upgrade panel to the
 * purchase popup and subscribes to the service. From there a changed artifact gets new data in its
 * existing row, while a newly opened one has its row replaced by another kind. Listeners of
 * Updated are told after each of these changes.
 */
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/windows/WindowManager.h"

namespace game {

void ArtifactLevelingThroughLootWindow::Construct(
    const LootList& lootList, LootInventory& lootInventory, WalletService& walletService, WindowManager& windowManager,
    const TableItemsDatabase& tableItemsDatabase, TableUpgradeService& tableUpgradeService,
    LootInventoryWindow& lootInventoryWindow, const LocalizationDatabase* localizationDatabase,
    NotEnoughResourcesPopup* notEnoughResourcesPopup, AdditionalPurchaseLootPopup& additionalPurchaseLootPopup,
    ArtifactLevelingThroughLoot& artifactLevelingThroughLoot, GameSounds* sounds, const IRemoteValues* remoteValues) {
    list_ = &lootList;
    inventory_ = &lootInventory;
    wallet_ = &walletService;
    windowManager_ = &windowManager;
    tableItems_ = &tableItemsDatabase;
    artifacts_ = &tableUpgradeService;
    inventoryWindow_ = &lootInventoryWindow;
    localization_ = localizationDatabase;
    notEnough_ = notEnoughResourcesPopup;
    purchasePopup_ = &additionalPurchaseLootPopup;
    leveling_ = &artifactLevelingThroughLoot;
    sounds_ = sounds;
    remote_ = remoteValues;
    windowManager.RegisterCreatedWindow(*this);
}

std::unique_ptr<OfferItemForArtifact> ArtifactLevelingThroughLootWindow::CreateRow(
    bool special, const UpgradeTableListItemParams& params) {
    // Rows get a reference to this window and fetch their collaborators through it, so Construct
    // has to come before the first row.
    std::unique_ptr<OfferItemForArtifact> row;
    if (special) {
        row = std::make_unique<LevelingArtifactOfferItemSpecialOffer>(*this);
    } else {
        row = std::make_unique<LevelingArtifactOfferItem>(*this);
    }
    // Separate from construction, because filling the row calls hooks of the derived row class,
    // which a base constructor could not reach.
    row->Initialize(params);
    return row;
}

void ArtifactLevelingThroughLootWindow::Initialize(const std::vector<ETableItemType>&) {
    // A second call does nothing, so rows and subscriptions are not doubled. A call before
    // Construct returns without setting the flag, and a later one can still succeed.
    if (initialized_ || artifacts_ == nullptr) return;
    initialized_ = true;
    for (const bool special : {true, false}) {
        for (const TableItemData& item : artifacts_->Items()) {
            // The first pass has special = true and skips opened artifacts, the second skips
            // closed ones. With A opened, B closed and C opened, the rows come out as B, A, C.
            if (item.isOpened == special) continue;
            rows_.push_back(CreateRow(special, artifacts_->CreateUpgradeTableListItemParams(item, item.level)));
        }
    }
    panel_.Construct(*list_, *inventory_, localization_, *purchasePopup_, *leveling_, sounds_, this);
    panel_.Initialize();
    // Lets the popup refresh this window's panel after it has sold missing loot.
    purchasePopup_->SetUpgradePanel(&panel_);
    // Subscribed after the rows exist, so the handlers find a row for each artifact listed by the
    // service.
    connections_ += artifacts_->OnTableItemChanged.Subscribe(
        [this](ETableItemType type, int level) { TableItemChanged(type, level); });
    connections_ += artifacts_->TableItemIsWasOpened.Subscribe([this](ETableItemType type) { TableItemIsWasOpened(type); });
    Updated.Invoke();
}

OfferItemForArtifact* ArtifactLevelingThroughLootWindow::GetOffer(ETableItemType type) const {
    for (const auto& row : rows_) {
        if (row->Type() == type) return row.get();
    }
    return nullptr;
}

void ArtifactLevelingThroughLootWindow::Show() {
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
    UpdateUI();
}

void ArtifactLevelingThroughLootWindow::EnqueueShow() {
    if (ShopWindowSupport::IsOpen(*this) || windowManager_ == nullptr) return;
    // The queue may call back much later, so Show checks again whether the window is open; the
    // window must still exist then.
    windowManager_->EnqueueWindow(ClassName, [this] { Show(); });
}

void ArtifactLevelingThroughLootWindow::UpdateUI() {
    // Frees the rows replaced since the last call. It must not run while a handler of such a row
    // is still on the stack.
    retired_.clear();
    for (const auto& row : rows_) row->UpdateUI();
    Updated.Invoke();
}

void ArtifactLevelingThroughLootWindow::CloseButtonClick() {
    if (closeBlocked_) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

void ArtifactLevelingThroughLootWindow::GoToInventoryButtonClick() {
    if (inventoryBlocked_ || inventoryWindow_ == nullptr) return;
    // Refreshed first, so the inventory opens with current counts.
    inventoryWindow_->UpdateUI();
    inventoryWindow_->Show();
}

void ArtifactLevelingThroughLootWindow::Deactivate(bool immediately) {
    Window<ArtifactLevelingThroughLootWindow>::Deactivate(immediately);
    // The panel goes with the window, so it is not left showing for the next opening.
    panel_.Hide();
}

void ArtifactLevelingThroughLootWindow::TableItemChanged(ETableItemType type, int) {
    OfferItemForArtifact* row = GetOffer(type);
    if (row == nullptr || artifacts_ == nullptr) return;
    // The level is read back from the service instead of taken from the signal's argument, which
    // is left unnamed.
    const int level = artifacts_->GetItemLevel(type);
    // Starts from a copy of the row's data, so the type and other fields survive and just the two
    // level infos are replaced. For level 4 these are the infos of levels 4 and 5.
    UpgradeTableListItemParams params = row->Data;
    params.itemInfo = artifacts_->GetItemInfo(type, level);
    params.nextLevelItemInfo = artifacts_->GetItemInfo(type, level + 1);
    row->ChangeItem(params);
    Updated.Invoke();
}

void ArtifactLevelingThroughLootWindow::TableItemIsWasOpened(ETableItemType type) {
    const std::string name(EnumUtils<ETableItemType>::NameOf(type));
    // Searches by hand rather than with GetOffer, because the slot itself is needed to put the new
    // row in.
    auto found = rows_.begin();
    while (found != rows_.end() && (*found)->Type() != type) ++found;
    if (found == rows_.end()) {
        engine::log::Error("\"" + name + "\"is not exist in the offers!");
        return;
    }
    if (!(*found)->IsSpecialOffer()) {
        engine::log::Error("\"" + name + "\" is not special offer!");
        return;
    }
    // The old row may be the one whose click led here, so it is kept alive instead of destroyed.
    // Its slot is null until the next statement fills it, and nothing may walk rows_ in between.
    // The new row keeps the old position, even among closed ones.
    retired_.push_back(std::move(*found));
    *found = CreateRow(false, artifacts_->CreateUpgradeTableListItemParams(type));
    Updated.Invoke();
}

}  // namespace game
