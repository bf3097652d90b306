/*
 * Turns artifact data into the texts, icons and button states of the window's rows, and handles
 * their clicks. The base row stores the data, fills the shared fields and then calls hooks,
 * through which the two kinds of row add their own part. A levelling row follows the set of
 * levelable artifacts, shows loot counts and opens the upgrade panel. The other kind sells a
 * closed artifact for crystals, and a successful sale ends with that row being replaced. Services
 * are reached through the window and checked for null at use.
 */
#include "loot/windows/ArtifactOfferItems.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/SignalBus.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/analytics/LootAnalyticsSignals.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------- any row

std::string OfferItemForArtifact::Localized(const std::string& key) const {
    // Without a localization database the key itself is shown, so a missing table is visible but
    // harmless.
    const LocalizationDatabase* localization = window_->Localization();
    return localization != nullptr ? localization->GetTextInCurrentLocale(key) : key;
}

// The data is stored before the hook runs, because the hooks read it. This is the only place that
// calls OnInitialize, so a row subscribes once and later changes go through ChangeItem.
void OfferItemForArtifact::Initialize(const UpgradeTableListItemParams& params) {
    Data = params;
    OnInitialize();
    UpdateUI();
}

void OfferItemForArtifact::ChangeItem(const UpgradeTableListItemParams& params) {
    Data = params;
    OnChangedItem();
    UpdateUI();
}

void OfferItemForArtifact::UpdateUI() {
    artifactIcon = Data.itemInfo.icon;
    // Levels count from 0 inside and from 1 on screen: level 4 fills {level} with 5.
    artifactLevel = ReplaceAll(Localized("TableItemLevelShort"), "{level}", std::to_string(Data.itemInfo.level + 1));
    artefactName = Localized(Data.itemInfo.nameLocalizationKey);
    // Runs last, so a derived row can build on the shared fields or overwrite them.
    OnUpdateUI();
}

// ---------------------------------------------------------------- levelling row

void LevelingArtifactOfferItem::OnInitialize() {
    if (ArtifactLevelingThroughLoot* leveling = window_->Leveling()) {
        levelable_ = leveling->OnCollectionArtifactsForLevelingChanged.Subscribe(
            [this](const std::vector<ETableItemType>& collection) { CollectionArtifactsForLevelingChanged(collection); });
        // The subscription reports later changes only, so the current set is read once here to get
        // the badge right from the start.
        const auto now = leveling->ArtifactsForLeveling();
        warningShown = std::find(now.begin(), now.end(), Type()) != now.end();
    }
}

void LevelingArtifactOfferItem::OnUpdateUI() {
    const ArtifactDescriptionConstructor description(window_->Localization());
    // Gets the effects of both the current and the next level, so the text can set one against the
    // other.
    Description = description.CreateDescriptionText(Data.itemInfo.boosterEffects, Data.nextLevelItemInfo.boosterEffects,
                                                    Data.itemInfo.canUpgrade);
    // Kept for the click handler, which passes it on to the upgrade panel.
    DescriptionBuilder = Description;
    SetButtonInfo(Data.nextLevelItemInfo.level, Data.itemInfo.canUpgrade);
    UpdateAcceptButton();
    SetLootQuantity();
}

void LevelingArtifactOfferItem::SetButtonInfo(int nextLevel, bool canUpgrade) {
    // At the top there is no next level to name, so the text is replaced as a whole and nextLevel
    // is ignored.
    if (!canUpgrade) {
        ButtonText = Localized(maxUpgradeLocalizationKey);
        return;
    }
    // The next level is shifted by one for display as well: an artifact at level 4 has nextLevel 5
    // and the button reads 6.
    ButtonText = ReplaceAll(Localized(UPGRADE_BUTTON_TEXT_KEY_LOCALIZATION) + "\n", VALUE_STRING,
                            std::to_string(nextLevel + 1));
}

bool LevelingArtifactOfferItem::IsArtifactHasLastLevel() const {
    const TableItemsDatabase* table = window_->TableItems();
    const TableItemsVo* row = table != nullptr ? table->GetByType(Type()) : nullptr;
    // An artifact without a table row counts as finished, which switches its button off. With
    // maxLevel 9, level 8 can still be raised and level 9 cannot.
    return row == nullptr || Data.itemInfo.level >= row->maxLevel;
}

void LevelingArtifactOfferItem::UpdateAcceptButton() { acceptInteractable = !IsArtifactHasLastLevel(); }

void LevelingArtifactOfferItem::SetLootQuantity() {
    TableUpgradeService* artifacts = window_->Artifacts();
    ArtifactLevelingThroughLoot* leveling = window_->Leveling();
    LootInventory* inventory = window_->Inventory();
    // These early returns come before the slots are cleared, so the previous counts stay on screen
    // when the data is not available.
    if (artifacts == nullptr || leveling == nullptr || inventory == nullptr) return;
    const int level = artifacts->GetItemLevel(Type());
    if (!artifacts->IsValidItemLevel(Type(), level)) return;
    // A slot the level does not ask for shows nothing, not "0/0".
    lootQuantity = {};
    std::size_t i = 0;
    for (const auto& [id, needed] : leveling->GetLootDictionaryForUpgrade(Type(), level)) {
        // Skipped loot takes up no slot. If the first loot needs 0 and the second needs 3 with 2
        // in stock, the first slot shows "2/3".
        if (needed == 0) continue;
        // The slots are fixed in number; further loot is left out instead of written past the end.
        if (i >= lootQuantity.size()) break;
        const LootItem* item = window_->Loot() != nullptr ? window_->Loot()->GetLootById(id) : nullptr;
        // The stock is not capped at the need, so 7 held of 5 needed reads "7/5".
        lootQuantity[i++].Construct(item != nullptr ? item->icon : nullptr,
                                    std::to_string(inventory->GetLootNum(id)) + "/" + std::to_string(needed));
    }
}

void LevelingArtifactOfferItem::CollectionArtifactsForLevelingChanged(const std::vector<ETableItemType>& collection) {
    warningShown = std::find(collection.begin(), collection.end(), Type()) != collection.end();
    if (warningShown) SetLootQuantity();
}

void LevelingArtifactOfferItem::OnAcceptButtonClick(const UpgradeTableListItemParams& params) {
    // A click meant for another artifact is ignored, as is one while the button is blocked or the
    // last level is reached.
    if (params.type != Data.type || acceptBlocked_ || !acceptInteractable) return;
    ArtifactPurchaseUpgradeSubWindow& panel = window_->UpgradePanel();
    // Nothing is spent here. The panel is filled before it is shown, so it does not appear with
    // another artifact's data.
    panel.UpdateUI(Data, DescriptionBuilder);
    panel.Show();
}

// ---------------------------------------------------------------- open-for-crystals row

void LevelingArtifactOfferItemSpecialOffer::ChangeLanguage() { informationText = Localized(informationTextLocalizationText); }

// Read anew on each call, so a changed remote value reaches the label at the next refresh and the
// charge at the next click.
std::int64_t LevelingArtifactOfferItemSpecialOffer::Price() const {
    const IRemoteValues* remote = window_->Remote();
    return remote != nullptr ? remote->GetLongValue("artifact_premium_price") : kDefaultPrice;
}

void LevelingArtifactOfferItemSpecialOffer::OnUpdateUI() {
    ChangeLanguage();
    const TableItemsDatabase* table = window_->TableItems();
    const TableItemsVo* row = table != nullptr ? table->GetByType(Type()) : nullptr;
    TableUpgradeService* artifacts = window_->Artifacts();
    SetPriceText();
    if (row != nullptr && artifacts != nullptr) {
        // Shows the effects at the highest level, so the offer presents what the artifact can
        // become rather than its first level.
        SetDescriptionText(artifacts->GetItemInfo(Type(), row->maxLevel).boosterEffects);
    }
}

void LevelingArtifactOfferItemSpecialOffer::SetPriceText() { ButtonText = "<sprite index=0> " + std::to_string(Price()); }

void LevelingArtifactOfferItemSpecialOffer::SetDescriptionText(
    const std::vector<TableItemBoosterEffectInfo>& effects) {
    std::string text;
    for (const TableItemBoosterEffectInfo& effect : effects) {
        const EBoosterType type = effect.boosterType;
        // One block per effect: its name, then the signed and formatted value in colour on the
        // line below.
        text += Localized(effect.effectLocalizationKey) + "\n" + COLOR_TEXT_TAG +
                ArtifactDescriptionConstructor::SymbolBeforeValue(type) +
                ArtifactDescriptionConstructor::FormatValue(
                    ArtifactDescriptionConstructor::ValueByBoosterEffectType(type, effect.value)) +
                ArtifactDescriptionConstructor::SymbolAfterValue(type) + COLOR_TEXT_TAG_END + "\n";
    }
    Description = text;
}

void LevelingArtifactOfferItemSpecialOffer::OnAcceptButtonClick(const UpgradeTableListItemParams& params) {
    if (params.type != Data.type || acceptBlocked_) return;
    WalletService* wallet = window_->Wallet();
    TableUpgradeService* artifacts = window_->Artifacts();
    if (wallet == nullptr || artifacts == nullptr) return;
    const std::int64_t price = Price();
    // The wallet takes a 32-bit amount, so the range is tested before the cast. A price of
    // 3,000,000,000 exceeds 2,147,483,647 and is refused here instead of wrapping to a negative
    // number. The order matters: the wallet is not asked for a price out of range.
    if (price < 0 || price > std::numeric_limits<std::int32_t>::max() ||
        !wallet->TrySubtractCrystal(static_cast<std::int32_t>(price))) {
        if (NotEnoughResourcesPopup* notEnough = window_->NotEnough()) notEnough->Show(EResourceType::Crystal);
        return;
    }
    // Whatever is needed after the opening is copied to locals first, because the window swaps
    // this row out during SetItemAsOpen.
    engine::SignalBus* bus = window_->Bus();
    GameSounds* sounds = window_->Sounds();
    engine::Object* soundSource = window_;
    const std::string type(EnumUtils<ETableItemType>::NameOf(Type()));
    // Opening replaces this row: nothing of it is touched afterwards.
    artifacts->SetItemAsOpen(Data.type);
    ShopWindowSupport::Play(sounds, GameSounds::Coin, soundSource);
    if (bus != nullptr) {
        bus->Fire<AnalyticsSignal>(BuyingSpecialArtifactSignal(type));
        // Fired after the payment, so the balance reported is the remaining one: 500 crystals less
        // a price of 120 gives 380.
        bus->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("Artifact_Premium_Buy", price, wallet->Crystal()));
    }
}

}  // namespace game
