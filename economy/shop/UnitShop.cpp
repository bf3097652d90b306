/*
 * Builds the doll shop's rows for the current room and carries out purchases from them. Reinit
 * reads the room and the spawn level into currentShopParams_, RebuildItems makes the rows from
 * that, and ItemsChanged tells the view. A click on a priced row enters through OnBuyClick, which
 * compares the row with fresh values and passes it to the gold or crystal purchase. That purchase
 * spends the price, places the doll and counts it before OnBought announces it. Changes of the
 * room, language, sale skill and booster arrive through the subscriptions made in Construct.
 */
#include "economy/shop/UnitShop.h"

#include "economy/links/IAdsShow.h"

#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "economy/boosters/Booster.h"
#include "foundation/signals/LanguageChangedSignal.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldResource.h"
#include "economy/shop/IShopField.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/shop/UnitShopPurchasedSignal.h"
#include "economy/shop/UnitShopRules.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "shell/settings/MergeSettings.h"

namespace game {

void UnitShop::Construct(WindowManager& windowManager, IShopField& field, IUnitSaleSkill& saleSkill,
                         const LevelDatabase& levelDatabase, GameResourceService& goods,
                         NotEnoughResourcesPopup& notEnoughResourcesPopup, NoPlaceOnFieldPopup& noPlaceOnFieldPopup,
                         const MergeSettings* mergeSettings, LocalizationDatabase* localizationDatabase,
                         WalletService* walletService, GameSounds* sounds, ResourceDatabase* resourceDatabase,
                         const IRemoteValues* remoteValues, IAdsShow* adsRewarded,
                         GameEventService* gameEventService, MessageAboutTheLoadOfAdsPopup* adLoadingPopup,
                         ReceiveUnitPopup* receiveUnitPopup, engine::IRandom* random) {
    adRow_.Use(remoteValues, adsRewarded, gameEventService);
    adCard_.Use(random);
    adLoadingPopup_ = adLoadingPopup;
    receiveUnitPopup_ = receiveUnitPopup;
    if (adsRewarded != nullptr) {
        connections_ += adsRewarded->ReadyChanged().Subscribe([this](bool) { OnAdReadyChanged(); });
    }
    resources_ = resourceDatabase;
    remote_ = remoteValues;
    windowManager_ = &windowManager;
    field_ = &field;
    saleSkill_ = &saleSkill;
    levels_ = &levelDatabase;
    goods_ = &goods;
    notEnoughResourcesPopup_ = &notEnoughResourcesPopup;
    noPlaceOnFieldPopup_ = &noPlaceOnFieldPopup;
    mergeSettings_ = mergeSettings;
    localization_ = localizationDatabase;
    wallet_ = walletService;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
    connections_ += saleSkill.SubscribeSkillLevelChanged([this] { Reinit(); });
    // Without a signal bus the rows still follow the sale skill, but not the room, the language or
    // the booster.
    if (signalBus_ != nullptr) {
        connections_ += field.SubscribeRoomChanged(*signalBus_, [this] { Reinit(); });
        connections_ += signalBus_->Subscribe<LanguageChangedSignal>([this](const LanguageChangedSignal&) {
            RenameItems();
        });
        // The spawn level follows the Box booster once the spawner has heard it.
        connections_ += signalBus_->Subscribe<BoostChangedSignal>([this](const BoostChangedSignal& signal) {
            // The flag leaves the rebuild to Update, so several signals before the next Update
            // lead to a single rebuild.
            if (signal.Booster() != nullptr && signal.Booster()->Type() == EBoosterType::Box) rebuildNextFrame_ = true;
        });
    }
}

void UnitShop::RenameItems() {
    // Each row is filled again from its own parameters, so the name is looked up anew while prices
    // and states stay as they were.
    for (UnitShopItem& item : items_) InitItem(item, item.Params());
    ItemsChanged.Invoke();
}

const MergeSettings& UnitShop::Settings() const {
    // A static object, so the returned reference stays valid after the call.
    static const MergeSettings defaults;
    return mergeSettings_ != nullptr ? *mergeSettings_ : defaults;
}

void UnitShop::Show() {
    if (ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void UnitShop::OnCloseClick() {
    // ShopPopup calls this on each tab switch, also when the doll shop is not showing; a closed
    // shop is passed over.
    if (ShopWindowSupport::IsOpen(*this)) Close(true);
}

void UnitShop::Activate(bool immediately) {
    Window<UnitShop>::Activate(immediately);
    boughtThisFrame_ = false;
    // Reinit comes before the ad card's draw because it fills currentShopParams_, which gives the
    // draw its lowest level.
    Reinit();
    // Each opening draws the ad card's doll anew.
    adCard_.Reset();
    if (adRow_.Enabled() && currentShopParams_ && field_ != nullptr) {
        adCard_.Initialize(field_->HighestLevelOnField(), currentShopParams_->startLevel);
    }
}

void UnitShop::Update(const engine::FrameTime&) {
    // Lifts the limit of one purchase per frame that OnBought sets.
    boughtThisFrame_ = false;
    if (rebuildNextFrame_) Reinit();
}

void UnitShop::Reinit() {
    rebuildNextFrame_ = false;
    if (field_ == nullptr) return;
    const std::optional<ShopRoom> room = field_->CurrentRoom();
    if (!room) {
        // Without a room the old rows are dropped, so no row can be bought for a room that is no
        // longer current.
        currentShopParams_.reset();
        items_.clear();
        ItemsChanged.Invoke();
        return;
    }
    UnitShopParams params;
    params.startLevel = room->startLevel;
    params.maxLevel = room->maxLevel;
    params.nodeCount = room->nodeCount;
    // The spawn level is kept one higher than the field reports it, so 4 becomes 5; RowIsCurrent
    // adds the same 1 when it compares.
    params.spawnLevel = field_->CurrentSpawnLevel() + 1;
    currentShopParams_ = params;
    RebuildItems();
}

std::vector<UnitShopItemParams> UnitShop::ItemParams() const {
    std::vector<UnitShopItemParams> params;
    params.reserve(items_.size());
    for (const UnitShopItem& item : items_) params.push_back(item.Params());
    return params;
}

// Works out one row from the present data. Callers must make sure that currentShopParams_ and
// field_ are set, since both are used here unchecked.
UnitShopItemParams UnitShop::MakeParams(int level) const {
    const UnitShopParams& shop = *currentShopParams_;
    UnitShopItemParams params;
    params.level = level;
    params.state = UnitShopRules::GetUnitShopItemState(level, shop.spawnLevel, Settings());
    params.name = field_->UnitIdByLevel(level);
    params.crystalPrice = UnitShopRules::GetCrystalItemPrice(level, shop.spawnLevel, Settings());
    // The table is asked for one level higher than the shop's own count: shop level 0 reads row 1.
    const LevelVo* row = levels_ != nullptr ? levels_->GetLevel(level + 1) : nullptr;
    if (row == nullptr) {
        engine::log::Error("The doll shop has no \"Levels\" row for level " + std::to_string(level + 1) +
                           "; the row is shown hidden");
        // OnBuyClick ignores this state, so a level without a table row cannot be bought.
        params.state = UnitShopItemState::Unknown;
        params.crystalPrice = 0;
        return params;
    }
    const double multiplier = saleSkill_ != nullptr ? saleSkill_->UnitPriceMultiplier() : 1.0;
    // The price depends on how often this doll was bought for gold, on the sale skill and on the
    // remote values, so a row already built can fall behind.
    params.goldPrice = row->GetGoldPrice(field_->GoldBuyCount(params.name), multiplier, remote_);
    params.income = row->income;
    return params;
}

void UnitShop::InitItem(UnitShopItem& item, const UnitShopItemParams& params) const {
    std::string name = params.name + "Name";
    if (localization_ != nullptr) name = localization_->GetTextInCurrentLocale(name, this);
    item.Init(params, std::move(name));
}

void UnitShop::RebuildItems() {
    items_.clear();
    const UnitShopParams& shop = *currentShopParams_;
    // A negative node count gives no level rows. With startLevel 3 and nodeCount 4 the loop fills
    // levels 3, 4, 5 and 6.
    items_.resize(static_cast<std::size_t>(std::max(0, shop.nodeCount)));
    for (int i = 0; i < shop.nodeCount; ++i) {
        InitItem(items_[static_cast<std::size_t>(i)], MakeParams(shop.startLevel + i));
    }
    // Runs after the level rows are filled and before ItemsChanged, so listeners read the finished
    // list.
    AddAdRow();
    ItemsChanged.Invoke();
}

// Checks the wallet against the price stored in the row and does not work that price out anew. An
// ad row counts as affordable while its face is Ready; a row in any other state, or an index out
// of range, gives false.
bool UnitShop::CanAfford(int row) const {
    if (wallet_ == nullptr || row < 0 || row >= static_cast<int>(items_.size())) return false;
    const UnitShopItemParams& params = items_[static_cast<std::size_t>(row)].Params();
    if (params.state == UnitShopItemState::BuyForGold) return wallet_->HasGoldAmount(params.goldPrice);
    if (params.state == UnitShopItemState::BuyForCrystal) return wallet_->HasCrystalAmount(params.crystalPrice);
    if (params.state == UnitShopItemState::BuyForAd) return adRow_.CurrentFace() == UnitShopAdRow::Face::Ready;
    return false;
}

engine::render::SpriteRef UnitShop::UnitPicture(const std::string& unitId) const {
    return resources_ != nullptr && !unitId.empty() ? resources_->GetUnitImageById(unitId) : engine::render::SpriteRef();
}

// Tells whether a row still shows what it would show if built now. The room's first level and the
// spawn level are compared first, then the row's state and both prices. The caller must pass a
// valid index, because it is not checked here.
bool UnitShop::RowIsCurrent(int row) const {
    if (!currentShopParams_ || field_ == nullptr) return false;
    const std::optional<ShopRoom> room = field_->CurrentRoom();
    if (!room || room->startLevel != currentShopParams_->startLevel ||
        field_->CurrentSpawnLevel() + 1 != currentShopParams_->spawnLevel) {
        return false;
    }
    const UnitShopItemParams& shown = items_[static_cast<std::size_t>(row)].Params();
    const UnitShopItemParams now = MakeParams(shown.level);
    return now.state == shown.state && now.crystalPrice == shown.crystalPrice && now.goldPrice == shown.goldPrice;
}

void UnitShop::SetInteractableForShopItemsBuyButtons(bool interactable) {
    // An unchanged value raises no ItemsChanged, which spares the view a redraw.
    if (buyButtonsInteractable_ == interactable) return;
    buyButtonsInteractable_ = interactable;
    ItemsChanged.Invoke();
}

void UnitShop::OnBuyClick(int row) {
    if (!buyButtonsInteractable_) return;
    // buying_ stops a click that arrives while a purchase is still running, and boughtThisFrame_
    // stops a second one after a purchase in the same frame.
    if (row < 0 || row >= static_cast<int>(items_.size()) || buying_ || boughtThisFrame_) return;
    const UnitShopItemState state = items_[static_cast<std::size_t>(row)].State();
    // An ad row has no price to compare, so it leaves before the RowIsCurrent check.
    if (state == UnitShopItemState::BuyForAd) {
        OnAdRowClick(row);
        return;
    }
    if (state != UnitShopItemState::BuyForGold && state != UnitShopItemState::BuyForCrystal) return;
    if (!RowIsCurrent(row)) {
        // Something the rows are built from changed unseen: show the rows
        // as they stand now rather than charge the old price.
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        Reinit();
        return;
    }
    if (state == UnitShopItemState::BuyForGold) {
        ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
        OnBoughtGold(row);
    } else if (state == UnitShopItemState::BuyForCrystal) {
        ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
        OnBoughtCrystal(row);
    }
}

bool UnitShop::PlaceBoughtDoll(int level) {
    if (field_->SpawnBoughtUnit(level)) return true;
    engine::log::Error("The doll shop could not place a bought doll of level " + std::to_string(level) +
                       "; the price is given back");
    return false;
}

void UnitShop::OnBoughtGold(int row) {
    // A copy stays valid if items_ is rebuilt during the purchase, which would end a reference
    // into it.
    const UnitShopItemParams params = items_[static_cast<std::size_t>(row)].Params();
    // A full field is noticed before any gold is spent, so nothing has to be given back.
    if (!field_->CanAddUnit()) {
        noPlaceOnFieldPopup_->Show();
        return;
    }
    const GoldResource price(params.goldPrice);
    // Set before the spending, so clicks raised by it are ignored. Each way out below clears it
    // again, or the shop would take no more clicks.
    buying_ = true;
    if (!goods_->SpendResource(price)) {
        buying_ = false;
        notEnoughResourcesPopup_->Show(EResourceType::Gold);
        return;
    }
    // The gold is already spent here, so a failed placing returns the same amount and the purchase
    // is not counted.
    if (!PlaceBoughtDoll(params.level)) {
        goods_->ReceiveResource(price);
        buying_ = false;
        return;
    }
    // Counted before OnBought, which reads the new count to price the row's next doll.
    field_->CountPurchase(params.name, false);
    buying_ = false;
    OnBought(row, params.goldPrice.ToNaturalString(), "Gold");
}

// Keeps the order of OnBoughtGold: free cell, payment, placing, count, announcement. The currency
// differs, and CountPurchase gets true here where gold passes false.
void UnitShop::OnBoughtCrystal(int row) {
    const UnitShopItemParams params = items_[static_cast<std::size_t>(row)].Params();
    if (!field_->CanAddUnit()) {
        noPlaceOnFieldPopup_->Show();
        return;
    }
    const CrystalResource price(params.crystalPrice);
    buying_ = true;
    if (!goods_->SpendResource(price)) {
        buying_ = false;
        notEnoughResourcesPopup_->Show(EResourceType::Crystal);
        return;
    }
    if (!PlaceBoughtDoll(params.level)) {
        goods_->ReceiveResource(price);
        buying_ = false;
        return;
    }
    field_->CountPurchase(params.name, true);
    buying_ = false;
    OnBought(row, std::to_string(params.crystalPrice), "Crystal");
}

void UnitShop::OnBought(int row, const std::string& price, const char* priceType) {
    boughtThisFrame_ = true;
    // Copied before Bought is raised, because a listener may rebuild the rows; the index is tested
    // again below before the row is updated.
    const UnitShopItemParams bought = items_[static_cast<std::size_t>(row)].Params();
    Bought.Invoke(bought.level);
    if (signalBus_ != nullptr) {
        signalBus_->Fire<AnalyticsSignal>(UnitShopPurchasedSignal(bought.level, price, priceType));
        // The text is compared through string_view, since comparing the pointers would not compare
        // the characters. The second signal carries the crystal price and the balance read after
        // the spending, or 0 without a wallet.
        if (std::string_view(priceType) == "Crystal") {
            signalBus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal(
                "Puppet_Buy", bought.crystalPrice, wallet_ != nullptr ? wallet_->Crystal() : 0));
        }
    }
    // Only the bought row takes its new price; the others keep theirs until
    // the next rebuild.
    if (row < static_cast<int>(items_.size()) && currentShopParams_) {
        UnitShopItemParams params = items_[static_cast<std::size_t>(row)].Params();
        const LevelVo* levelRow = levels_ != nullptr ? levels_->GetLevel(params.level + 1) : nullptr;
        // Without a table row the earlier gold price stays in the row.
        if (levelRow != nullptr) {
            const double multiplier = saleSkill_ != nullptr ? saleSkill_->UnitPriceMultiplier() : 1.0;
            params.goldPrice = levelRow->GetGoldPrice(field_->GoldBuyCount(params.name), multiplier, remote_);
        }
        InitItem(items_[static_cast<std::size_t>(row)], params);
    }
    ItemsChanged.Invoke();
    // Raised last, when the row already holds its new price and ItemsChanged has gone out.
    PurchaseFinished.Invoke();
}

}  // namespace game
