#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/UnitShopItem.h"
#include "economy/shop/UnitShopItemParams.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IAdsShow.h"
#include "engine/random/Random.h"
#include "economy/shop/IShopField.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/UnitAdItem.h"
#include "economy/shop/UnitShopAdRow.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "shell/settings/MergeSettings.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {

// The doll shop, the first tab of the shop window: one row per level of the
// chain of the room on screen, from the room's lowest level up. Rows below
// the spawn level's reach sell for gold, at a price that grows with every
// doll of that kind bought for gold and that the gods' sale skill scales;
// the next rows sell for crystals; the rows above show a hidden doll. A
// bought doll arrives in a box in the room on screen.
//
// A purchase tests the room for a free cell, spends through the goods
// service, places the doll and only then counts it: a room without a free
// cell is told so and charged nothing, a doll that cannot be placed after
// the charge gives the price back, and a second buy in the same frame (a
// double tap that reached one frame) is ignored.
//
// The rows follow what their prices and names come from while the shop is
// open: a room change and a god's skill level rebuild them, a Box booster
// rebuilds them a frame later (the spawn level moves with it), a language
// change renames them. A tap on a row whose state or price no longer holds
// charges nothing: the rows are rebuilt and the player sees the new price.
//
// When the remote switch is on, one more row gives a doll for a rewarded
// ad (see UnitShopAdRow), placed before the hidden rows: its tap tests the
// room for a free cell, stops the spawn countdowns while the video plays
// and, once the video paid, places the doll, starts the row's wait and
// shows the received doll. A video that fails or is closed early gives
// nothing and the countdowns run on.
class UnitShop : public Window<UnitShop> {
public:
    static constexpr std::string_view ClassName = "UnitShop";

    // Takes its collaborators; settings, texts, wallet and sounds may be
    // missing (the settings' defaults, the keys, no crystal balance, silence).
    void Construct(WindowManager& windowManager, IShopField& field, IUnitSaleSkill& saleSkill,
                   const LevelDatabase& levelDatabase, GameResourceService& goods,
                   NotEnoughResourcesPopup& notEnoughResourcesPopup, NoPlaceOnFieldPopup& noPlaceOnFieldPopup,
                   const MergeSettings* mergeSettings, LocalizationDatabase* localizationDatabase,
                   WalletService* walletService, GameSounds* sounds, ResourceDatabase* resourceDatabase,
                   const IRemoteValues* remoteValues, IAdsShow* adsRewarded = nullptr,
                   GameEventService* gameEventService = nullptr,
                   MessageAboutTheLoadOfAdsPopup* adLoadingPopup = nullptr,
                   ReceiveUnitPopup* receiveUnitPopup = nullptr, engine::IRandom* random = nullptr);

    // Shows the shop's own window at once unless it is open.
    void Show();
    // Closes it at once when it is open.
    void OnCloseClick();
    // Reads the room on screen and the spawn level anew and rebuilds the rows.
    void Reinit();

    // The rows, in rising level order.
    const std::vector<UnitShopItem>& Items() const { return items_; }
    std::vector<UnitShopItemParams> ItemParams() const;
    // The parameters of the last rebuild; none before the world is built.
    const std::optional<UnitShopParams>& CurrentShopParams() const { return currentShopParams_; }

    // True when the wallet holds the row's price (false without a wallet).
    bool CanAfford(int row) const;
    // The picture of a doll id; none without the doll pictures.
    engine::render::SpriteRef UnitPicture(const std::string& unitId) const;

    // A row's buy button. Hidden rows and rows out of range do nothing.
    void OnBuyClick(int row);
    // Switches every row's buy button on or off (the gift tutorial lets only
    // the gift be taken); a switched-off button is grey and buys nothing.
    void SetInteractableForShopItemsBuyButtons(bool interactable);
    bool BuyButtonsInteractable() const { return buyButtonsInteractable_; }

    // The ad row's button as it stands now (Ready when there is no ad row).
    UnitShopAdRow::Face AdFace() const { return adRow_.CurrentFace(); }
    // The ad row's button text: watch (free once ads are off), loading, or
    // the wait left as minutes and seconds.
    std::string AdButtonText() const;
    // The card's doll for an ad: its level (none: no card), its doll id,
    // and its button, which shares the ad row's faces and wait.
    std::optional<int> AdCardLevel() const;
    std::string AdCardUnitId() const;
    void OnAdCardClick();

    void Activate(bool immediately) override;

    // Raised once per doll bought, with its world level, after it was placed.
    engine::Event<int> Bought;
    // The rows were rebuilt or one row changed: the view redraws them.
    engine::Event<> ItemsChanged;
    // A doll was bought and its row shows its next price.
    engine::Event<> PurchaseFinished;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void RebuildItems();
    UnitShopItemParams MakeParams(int level) const;
    void InitItem(UnitShopItem& item, const UnitShopItemParams& params) const;
    void OnBoughtGold(int row);
    void OnBoughtCrystal(int row);
    void OnBought(int row, const std::string& price, const char* priceType);
    void OnAdRowClick(int row);
    // Plays the video for a doll of the level under the placement; false
    // when the face or the room refuses it (the player is told).
    bool PlayAdForDoll(int level, const char* placement);
    void OnAdWatched(const UnitShopItemParams& params);
    void OnAdFailed();
    // Inserts the ad row before the first hidden row.
    void AddAdRow();
    void OnAdReadyChanged();
    // True when the row's state and prices are still what the field and
    // the skills give now.
    bool RowIsCurrent(int row) const;
    void RenameItems();
    bool PlaceBoughtDoll(int level);
    const MergeSettings& Settings() const;

    WindowManager* windowManager_ = nullptr;
    IShopField* field_ = nullptr;
    IUnitSaleSkill* saleSkill_ = nullptr;
    const LevelDatabase* levels_ = nullptr;
    GameResourceService* goods_ = nullptr;
    NotEnoughResourcesPopup* notEnoughResourcesPopup_ = nullptr;
    NoPlaceOnFieldPopup* noPlaceOnFieldPopup_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    WalletService* wallet_ = nullptr;
    GameSounds* sounds_ = nullptr;
    ResourceDatabase* resources_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoadingPopup_ = nullptr;
    ReceiveUnitPopup* receiveUnitPopup_ = nullptr;
    UnitShopAdRow adRow_;
    UnitAdItem adCard_;
    std::optional<UnitShopParams> currentShopParams_;
    std::vector<UnitShopItem> items_;
    bool boughtThisFrame_ = false;
    bool buying_ = false;
    bool rebuildNextFrame_ = false;
    bool buyButtonsInteractable_ = true;
    engine::ConnectionGroup connections_;
};

}  // namespace game
