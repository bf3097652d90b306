#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/offers/OfferBase.h"
#include "monetization/offers/maxgods/IGodsPackOffers.h"

#include <string>

namespace game {

class CharacterCardsWindow;
class MaxGodsOfferPresenter;
class MetaCharacterLevelDatabase;
class MetaGameService;
class ShopPopup;

// What the two max gods offers share: the pack "gods_max_pack" offered in a
// popup once the player has closed the shop or the god card book since the
// last time, while some god is below the top level and the first god is open
// and above a level. Bought, it records a use, closes and, from the next
// start on, is never scheduled again.
class MaxGodsOffer : public OfferBase {
public:
    static constexpr const char* kOfferKey = "gods_max_pack";

    bool IsReady() const override;
    bool IsOfferPurchased(std::string_view offerKey) const;
    int GetQuantityGodsOfNotMaxLevel() const;
    bool IsPlayerVisitedARequiredWindow() const { return isPlayerVisitedARequiredWindow_; }

protected:
    MaxGodsOffer(std::string name, bool crystalMode, int firstGodLevelAbove);

    void Bind(OfferManager& offerManager, ShopPopup* shopPopup, IGodsPackOffers* iapOfferService,
              MetaGameService* metaGameService, CharacterCardsWindow* characterCardsWindow,
              const MetaCharacterLevelDatabase* levels);

    void Apply() override { Hide(); }
    void PrepareForWork() override;
    void OnDestroyOffer() override { connections_.DisconnectAll(); }

    // The presenter of the offer's window; none without a window.
    virtual MaxGodsOfferPresenter* Presenter() = 0;
    void MarkOpened();

private:
    void OnPopupCloseWindow();
    void OnOfferAccepted(const std::string& offerKeyId);

    bool crystalMode_;
    int firstGodLevelAbove_;
    bool isPlayerVisitedARequiredWindow_ = false;
    engine::Handle<ShopPopup> shopPopup_;
    engine::Handle<CharacterCardsWindow> cardsWindow_;
    engine::Handle<MetaGameService> gods_;
    IGodsPackOffers* packs_ = nullptr;
    const MetaCharacterLevelDatabase* levels_ = nullptr;
    engine::ConnectionGroup connections_;
};

class MaxGodsCrystalOfferWindow;
class MaxGodsIAPOfferOfferWindow;

// The pack for crystals; the first god must be above level 1.
class MaxGodsCrystalOffer final : public MaxGodsOffer {
public:
    static constexpr const char* NAME = "MaxGodsCrystal";

    MaxGodsCrystalOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, MaxGodsCrystalOfferWindow& crystalOfferWindow, ShopPopup* shopPopup,
                   IGodsPackOffers* iapOfferService, MetaGameService* metaGameService,
                   CharacterCardsWindow* characterCardsWindow, const MetaCharacterLevelDatabase* levels);

protected:
    void Open() override;
    void Close() override;
    MaxGodsOfferPresenter* Presenter() override;

private:
    engine::Handle<MaxGodsCrystalOfferWindow> window_;
};

// The pack for money through its store product; the first god must be above level 14.
class MaxGodsIAPOffer final : public MaxGodsOffer {
public:
    static constexpr const char* NAME = "MaxGodsIAP";

    MaxGodsIAPOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, MaxGodsIAPOfferOfferWindow& moneyOfferWindow, ShopPopup* shopPopup,
                   IGodsPackOffers* iapOfferService, MetaGameService* metaGameService,
                   CharacterCardsWindow* characterCardsWindow, const MetaCharacterLevelDatabase* levels);

protected:
    void Open() override;
    void Close() override;
    MaxGodsOfferPresenter* Presenter() override;

private:
    engine::Handle<MaxGodsIAPOfferOfferWindow> window_;
};

}  // namespace game
