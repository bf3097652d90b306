#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/offers/OfferBase.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class GameEventService;
class IAPOfferService;
class IIAPService;
class IRitualAltarService;
class MetaGameService;
class MetaGameWindow;
class PhotoAlbumWindow;
class PhotoPackOfferIcon;
class PhotoPackWindow;
class PolaroidService;

// The photo pack offer: for money, a pack of polaroid photos of the altar's
// goddess, three (two for the last goddess), never more than the photos
// missing from her on down the list. Never picked by the scheduler's own
// pass: it is tried when the player closes the altar hub, and a timed icon
// on the main screen opens it again while its time runs (the tap checks
// readiness and takes the icon away when the pack has nothing to sell).
//
// The pack shown (its goddess and count) is noted with the purchase, in the
// game events' file, and the grant places exactly that many photos: hers
// first, the rest passed down the list until placed. The whole grant runs
// within the purchase's completion; then the photo album opens.
class PhotoPackOffer final : public OfferBase {
public:
    static constexpr const char* NAME = "PhotoPackOffer";
    static constexpr const char* OFFER_KEY_ID = "PhotoPackOffer";
    static constexpr const char* kProductId = "photo_offer";
    // The game event that carries the pack bought until it is granted.
    static constexpr const char* kPurchaseEventId = "PhotoPackPurchase";

    PhotoPackOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, PhotoPackWindow& photoPackWindow, PhotoPackOfferIcon& icon,
                   IIAPService* iapService, IAPOfferService* iapOfferService, PolaroidService* polaroidService,
                   IRitualAltarService* ritualAltarService, MetaGameService* metaGameService,
                   PhotoAlbumWindow* photoAlbumWindow, MetaGameWindow* metaGameWindow,
                   GameEventService* gameEventService);

    bool IsReady() const override;
    bool IsAuto() const override { return false; }
    // The photos of a pack for the altar's goddess now; 0 without one.
    int GetPolaroidsCount() const;
    // The altar's goddess; empty when the altar's index is outside the list.
    std::string CurrentGoddessId() const;

    // The buy button: notes the pack shown and starts the store purchase.
    void PurchaseProduct();
    // The icon was tapped: opens the offer when it is ready, else the icon goes.
    void OfferIconOpened();
    // The altar hub was closed: the offer when the scheduler allows it.
    void MetaAltarClosed();

protected:
    void Open() override;
    void Close() override;
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override { connections_.DisconnectAll(); }

private:
    // Photos each god of the list still misses, in list order.
    std::vector<int> MissingPhotos() const;
    int CurrentIndex() const;
    // Places the photos from the god's index down the list; answers how
    // many were placed.
    int ReceivePolaroids(int characterIndex, int polaroidsCount);
    void NotePurchase();
    void ForgetPurchase();

    engine::Handle<PhotoPackWindow> window_;
    engine::Handle<PhotoPackOfferIcon> icon_;
    IIAPService* iap_ = nullptr;
    IAPOfferService* packs_ = nullptr;
    PolaroidService* polaroids_ = nullptr;
    IRitualAltarService* altar_ = nullptr;
    MetaGameService* gods_ = nullptr;
    engine::Handle<PhotoAlbumWindow> album_;
    engine::Handle<MetaGameWindow> godWindow_;
    GameEventService* events_ = nullptr;
    // The pack shown last.
    std::string shownGoddess_;
    int shownCount_ = 0;
    engine::ConnectionGroup connections_;
};

}  // namespace game
