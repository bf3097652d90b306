/*
 * Keeps a row of ready texts for each listed artifact and sells one level at a time for crystals.
 * InitItems builds the rows after the save is loaded; from then on the service's level and opening
 * signals lead to Refresh, which renews one row in place. A purchase does not touch the row
 * itself: it takes the crystals, asks the service to raise the level and relies on those signals
 * for the new texts.
 */
#include "loot/windows/UpgradeTableListPopup.h"

#include "foundation/text/TextReplace.h"

#include "data/tables/enums/EResourceType.h"
#include "economy/shop/ShopWindowSupport.h"
#include "loot/artifacts/ArtifactDescriptionConstructor.h"

namespace game {

void UpgradeTableListPopup::Construct(WindowManager& windowManager, TableUpgradeService& tableUpgradeService,
                                      SaveDataService* saveDataService,
                                      const LocalizationDatabase* localizationDatabase, WalletService& walletService,
                                      NotEnoughResourcesPopup* notEnoughResourcesPopup, GameSounds* sounds) {
    windowManager_ = &windowManager;
    artifacts_ = &tableUpgradeService;
    localization_ = localizationDatabase;
    wallet_ = &walletService;
    notEnough_ = notEnoughResourcesPopup;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
    // The rows depend on saved levels, so they wait for the load. Without a save service nothing
    // here builds them until InitItems is called directly.
    if (saveDataService != nullptr) connections_ += saveDataService->OnLoadComplete.Subscribe([this] { InitItems(); });
    connections_ +=
        tableUpgradeService.OnTableItemChanged.Subscribe([this](ETableItemType type, int) { Refresh(type); });
    connections_ += tableUpgradeService.TableItemIsWasOpened.Subscribe([this](ETableItemType type) { Refresh(type); });
}

// Reads the level from the service instead of the signal, so an opening, which carries no level,
// takes the same path. A type without a row is ignored.
void UpgradeTableListPopup::Refresh(ETableItemType type) {
    for (UpgradeTableListItem& row : items_) {
        if (row.params.type != type) continue;
        const int level = artifacts_->GetItemLevel(type);
        row.params.itemInfo = artifacts_->GetItemInfo(type, level);
        row.params.nextLevelItemInfo = artifacts_->GetItemInfo(type, level + 1);
        Init(row);
        break;
    }
}

std::string UpgradeTableListPopup::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
}

void UpgradeTableListPopup::InitItems() {
    // A second load would otherwise append the same artifacts again.
    items_.clear();
    for (ETableItemType type : itemTypes) {
        UpgradeTableListItem row;
        row.params = artifacts_->CreateUpgradeTableListItemParams(type);
        Init(row);
        items_.push_back(std::move(row));
    }
}

// Rebuilds the texts from row.params and asks the service anew whether the artifact is open. It
// can run repeatedly on the same row.
void UpgradeTableListPopup::Init(UpgradeTableListItem& row) {
    const TableItemInfo& info = row.params.itemInfo;
    row.opened = artifacts_->ItemIsOpened(row.params.type);
    row.itemLevel = ReplaceAll(Localized("TableItemLevelShort"), "{level}", std::to_string(info.level + 1));
    row.itemName = Localized(info.nameLocalizationKey);
    // Shows what the upgrade would give; at the top level there is no next one, so the current
    // effects are shown.
    const auto& effects = info.canUpgrade ? row.params.nextLevelItemInfo.boosterEffects : info.boosterEffects;
    // The loop below appends, so without this a repeated call would list the effects twice.
    row.itemDescription.clear();
    for (const TableItemBoosterEffectInfo& effect : effects) {
        const std::string value = ArtifactDescriptionConstructor::FormatValue(
            ArtifactDescriptionConstructor::ValueByBoosterEffectType(effect.boosterType, effect.value));
        // Yields one line per effect: name, colon, the sign for that booster type, the formatted
        // value and its unit.
        row.itemDescription += Localized(effect.effectLocalizationKey) + ": " +
                               ArtifactDescriptionConstructor::SymbolBeforeValue(effect.boosterType) + value +
                               ArtifactDescriptionConstructor::SymbolAfterValue(effect.boosterType) + "\n";
    }
    // The price of the level the upgrade reaches.
    if (!row.opened) {
        row.upgradeButtonText = Localized(closedLocalizationKey);
    } else {
        row.upgradeButtonText = info.canUpgrade ? std::to_string(row.params.nextLevelItemInfo.upgradePrice) +
                                                      " <sprite index=0>"
                                                : Localized(maxUpgradeLocalizationKey);
    }
}

void UpgradeTableListPopup::Show() {
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void UpgradeTableListPopup::CloseButton() {
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

// The checks run from cheapest to costliest, and crystals are taken after all the others have
// passed. A bad index or a top-level artifact returns without a sound.
bool UpgradeTableListPopup::ItemUpgradeButton(std::size_t index) {
    if (index >= items_.size()) return false;
    // A copy, because raising the level can signal Refresh, which overwrites the row's params
    // during this call.
    const UpgradeTableListItemParams params = items_[index].params;
    // A closed artifact is opened with its loot, never raised past it here.
    if (!artifacts_->ItemIsOpened(params.type)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        return false;
    }
    if (!params.itemInfo.canUpgrade) return false;
    // The price of the level the upgrade reaches: the current level's own
    // price would make the first level free.
    const int price = params.nextLevelItemInfo.upgradePrice;
    // A negative price must not reach the wallet as an amount to subtract; it ends in the same
    // notice as too few crystals. A price of 0 is passed on to the wallet.
    if (price < 0 || !wallet_->TrySubtractCrystal(price)) {
        if (notEnough_ != nullptr) notEnough_->Show(EResourceType::Crystal);
        return false;
    }
    const bool upgraded = artifacts_->UpgradeItem(params.type);
    ShopWindowSupport::Play(sounds_, upgraded ? GameSounds::LevelUp : GameSounds::Denied, this);
    return upgraded;
}

}  // namespace game
