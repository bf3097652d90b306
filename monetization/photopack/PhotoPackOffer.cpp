/*
 * Carries a photo pack from the moment it is shown to the moment its photos are placed. Open fixes
 * the goddess and the count, PurchaseProduct copies them into a game event, and Apply reads them
 * back, so the grant follows what the player saw even if the altar has moved on since.
 * PrepareForWork connects the signals that drive this: an accepted pack, a failed purchase, a tap
 * on the icon and the closing of the altar hub. Most collaborators may be null, and the methods
 * then do less or nothing.
 */
#include "monetization/photopack/PhotoPackOffer.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/links/IRitualAltarService.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/photopack/PhotoPackOfferIcon.h"
#include "monetization/photopack/PhotoPackPlacement.h"
#include "monetization/photopack/PhotoPackWindow.h"
#include "monetization/purchases/IIAPService.h"


namespace game {

namespace {

// NotePurchase writes under these keys and Apply reads under them. Changing one would make notes
// saved earlier unreadable to the grant.
constexpr const char* kCharacterIdKey = "characterId";
constexpr const char* kCountKey = "polaroidsCount";

}  // namespace

PhotoPackOffer::PhotoPackOffer() : OfferBase(NAME) {}

void PhotoPackOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PhotoPackOffer::Construct(OfferManager& offerManager, PhotoPackWindow& photoPackWindow, PhotoPackOfferIcon& icon,
                               IIAPService* iapService, IAPOfferService* iapOfferService,
                               PolaroidService* polaroidService, IRitualAltarService* ritualAltarService,
                               MetaGameService* metaGameService, PhotoAlbumWindow* photoAlbumWindow,
                               MetaGameWindow* metaGameWindow, GameEventService* gameEventService) {
    OfferBase::Construct(offerManager);
    window_ = photoPackWindow.GetHandle<PhotoPackWindow>();
    icon_ = icon.GetHandle<PhotoPackOfferIcon>();
    iap_ = iapService;
    packs_ = iapOfferService;
    polaroids_ = polaroidService;
    altar_ = ritualAltarService;
    gods_ = metaGameService;
    if (photoAlbumWindow != nullptr) album_ = photoAlbumWindow->GetHandle<PhotoAlbumWindow>();
    if (metaGameWindow != nullptr) godWindow_ = metaGameWindow->GetHandle<MetaGameWindow>();
    events_ = gameEventService;
    // Registered last, once the fields are set, so the manager never holds a half-filled offer.
    offerManager.AddOffer(*this);
}

// Without an altar the index is -1, which matches no god, so the goddess id comes out empty and
// the offer is not ready.
int PhotoPackOffer::CurrentIndex() const { return altar_ != nullptr ? altar_->IndexCurrentGodness() : -1; }

std::string PhotoPackOffer::CurrentGoddessId() const {
    std::string id;
    if (gods_ == nullptr || !gods_->TryGetCharacterIdByIndex(CurrentIndex(), id)) return {};
    return id;
}

// One entry per god, including those who miss nothing, so a position here is also a position in
// the character list; ReceivePolaroids depends on that. A god with 5 photos of which 3 are
// received gives 2.
std::vector<int> PhotoPackOffer::MissingPhotos() const {
    std::vector<int> missing;
    if (gods_ == nullptr || polaroids_ == nullptr) return missing;
    for (const MetaCharacterData& god : gods_->Data().characters) {
        missing.push_back(polaroids_->PolaroidCount(god.id) - polaroids_->GetReceivedPolaroidsCount(god.id));
    }
    return missing;
}

int PhotoPackOffer::GetPolaroidsCount() const {
    // Keeps an index outside the list from reaching PackSize.
    if (CurrentGoddessId().empty()) return 0;
    return photo_pack::PackSize(MissingPhotos(), CurrentIndex());
}

bool PhotoPackOffer::IsReady() const {
    const std::string id = CurrentGoddessId();
    if (id.empty() || polaroids_ == nullptr) return false;
    // Level 6 is the first that passes. The god service needs no null test here, because a
    // non-empty id can only have come from it.
    if (gods_->GetCharacterLevel(id) <= 5) return false;
    // The goddess herself must miss a photo; gaps further down the list are not enough to sell the
    // pack.
    if (polaroids_->GetReceivedPolaroidsCount(id) >= polaroids_->PolaroidCount(id)) return false;
    return GetPolaroidsCount() > 0;
}

void PhotoPackOffer::PrepareForWork() {
    // Dropping the old connections first makes a repeated call harmless; otherwise one accepted
    // pack would call Use twice.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        // The signal carries the key of whichever pack was accepted, so other packs must be
        // filtered out.
        connections_ += packs_->OfferAccepted.Subscribe([this](const std::string& key, EBuyingType) {
            if (key == OFFER_KEY_ID) Use();
        });
    }
    if (PhotoPackOfferIcon* icon = icon_.Get()) {
        connections_ += icon->OnOfferIconOpened.Subscribe([this] { OfferIconOpened(); });
    }
    if (MetaGameWindow* window = godWindow_.Get()) {
        connections_ += window->AltarHub().OnCloseButton.Subscribe([this] { MetaAltarClosed(); });
    }
    if (iap_ != nullptr) {
        connections_ += iap_->OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct& product) {
            if (product.Id == kProductId) ForgetPurchase();
        });
        // A note left by a purchase that is no longer pending is stale.
        if (!iap_->IsPurchasePending(kProductId)) ForgetPurchase();
    }
    if (PhotoPackWindow* window = window_.Get()) {
        window->UseOffer(*this, [this] { PurchaseProduct(); });
        window->BindPrice(kProductId);
    }
}

void PhotoPackOffer::Open() {
    const std::string id = CurrentGoddessId();
    PhotoPackWindow* window = window_.Get();
    if (id.empty() || window == nullptr) return;
    // Kept for NotePurchase, since asking again at the tap could give another goddess or count
    // than the window shows.
    shownGoddess_ = id;
    shownCount_ = GetPolaroidsCount();
    // A running countdown is left alone, because ShowOfferIcon would start the hour again:
    // reopening with 10 minutes left keeps those 10 minutes.
    if (PhotoPackOfferIcon* icon = icon_.Get(); icon != nullptr && !icon->IsOfferIconActive()) icon->ShowOfferIcon();
    window->Initialize(PhotoPackWindowInitParams{id, shownCount_});
    window->Show();
}

void PhotoPackOffer::Close() {
    if (PhotoPackWindow* window = window_.Get()) window->ClosePopup();
}

void PhotoPackOffer::PurchaseProduct() {
    if (iap_ == nullptr) {
        engine::log::Error("The photo pack cannot be bought: there is no purchase service");
        return;
    }
    // A second tap while the store asks joins the open purchase: the pack
    // noted first stays.
    if (!iap_->IsPurchasePending(kProductId)) NotePurchase();
    // The callback gets its own copy of the handle instead of this, so it does nothing if the
    // window is gone when the purchase completes.
    const engine::Handle<PhotoPackWindow> window = window_;
    iap_->PurchaseProduct(kProductId, [window] {
        if (PhotoPackWindow* w = window.Get()) w->ClosePopup();
    }, {});
}

void PhotoPackOffer::NotePurchase() {
    if (events_ == nullptr) return;
    // Frees the event id first, so the new note replaces any older one.
    ForgetPurchase();
    events_->CreateCounterGameEvent(1, false, kPurchaseEventId);
    if (const std::shared_ptr<BaseGameEvent> note = events_->GetGameEvent(kPurchaseEventId)) {
        note->SetMetaData(kCharacterIdKey, shownGoddess_);
        note->SetMetaData(kCountKey, std::to_string(shownCount_));
    }
}

void PhotoPackOffer::ForgetPurchase() {
    if (events_ != nullptr && !events_->IsGameEventIdFree(kPurchaseEventId)) events_->RemoveGameEvent(kPurchaseEventId);
}

// Grants the pack from its note. Without a note, it falls back to the goddess and count worked out
// at this moment.
void PhotoPackOffer::Apply() {
    if (PhotoPackOfferIcon* icon = icon_.Get()) icon->CloseOfferIcon();
    std::string goddess = CurrentGoddessId();
    int count = GetPolaroidsCount();
    if (const std::shared_ptr<BaseGameEvent> note =
            events_ != nullptr ? events_->GetGameEvent(kPurchaseEventId) : nullptr) {
        goddess = note->GetMetaData(kCharacterIdKey);
        count = note->GetMetaData<int>(kCountKey);
    } else {
        engine::log::Warning("The photo pack bought has no note of the pack shown; the pack is made now");
    }
    // Must come after the note is read and before the early return below, so that an empty pack
    // leaves no note behind either.
    ForgetPurchase();
    if (count <= 0) {
        engine::log::Info("The photo pack bought holds no photo");
        return;
    }
    int index = -1;
    if (gods_ == nullptr || !gods_->TryGetCharacterIndexById(goddess, index)) {
        engine::log::Error("The photo pack was bought for \"" + goddess +
                           "\", whom the god list does not hold; the altar's goddess takes it");
        index = CurrentIndex();
    }
    // If 3 photos were bought and only 2 can be placed, the shortfall is logged and the album
    // still opens.
    const int placed = ReceivePolaroids(index, count);
    if (placed < count) {
        engine::log::Error("The photo pack placed " + std::to_string(placed) + " of its " + std::to_string(count) +
                           " photos: no god misses more");
    }
    if (PhotoAlbumWindow* album = album_.Get()) album->Show();
}

// Shares the photos out by a plan over the gods' current gaps, then hands each god their part.
int PhotoPackOffer::ReceivePolaroids(int characterIndex, int polaroidsCount) {
    if (gods_ == nullptr || polaroids_ == nullptr) return 0;
    const std::vector<int> plan = photo_pack::Place(MissingPhotos(), characterIndex, polaroidsCount);
    int placed = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i] <= 0) continue;
        const std::string& id = gods_->Data().characters[i].id;
        // The service's answer is subtracted as the part not placed: a plan of 3 with an answer of
        // 1 adds 2.
        placed += plan[i] - polaroids_->ReceivePolaroids(id, plan[i], 0);
    }
    return placed;
}

void PhotoPackOffer::OfferIconOpened() {
    OfferManager* manager = Manager();
    if (manager == nullptr) return;
    // Readiness can lapse while the countdown still runs, for instance once the goddess has
    // received her last photo.
    if (!IsReady()) {
        engine::log::Info("The photo pack has nothing to sell now; its icon goes");
        if (PhotoPackOfferIcon* icon = icon_.Get()) icon->CloseOfferIcon();
        return;
    }
    manager->CallOffer(OfferName());
}

void PhotoPackOffer::MetaAltarClosed() {
    if (OfferManager* manager = Manager()) manager->TryShowOffer(OfferName());
}

}  // namespace game
