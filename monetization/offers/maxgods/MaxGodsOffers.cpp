/*
 * Runs the rules and the life of two popup offers for one pack. Bind stores the collaborators and
 * registers the offer; PrepareForWork then fills the window's presenter and subscribes to window
 * closings and accepted packs. A closed shop or card window sets a flag that IsReady demands, and
 * opening the offer clears it, so a new visit is needed before the offer is ready again. An
 * accepted key that matches the pack leads to Use. The variants differ in name, window, crystal
 * mode and level bound.
 */
#include "monetization/offers/maxgods/MaxGodsOffers.h"

#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "economy/shop/ShopPopup.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/maxgods/MaxGodsOfferWindows.h"

namespace game {

MaxGodsOffer::MaxGodsOffer(std::string name, bool crystalMode, int firstGodLevelAbove)
    : OfferBase(std::move(name)), crystalMode_(crystalMode), firstGodLevelAbove_(firstGodLevelAbove) {}

// The windows and the gods service are held by handle and may be null. The pack service and the
// level table are kept as plain pointers, so both must outlive the offer. AddOffer comes last,
// when the members that IsReady and PrepareForWork read are already set.
void MaxGodsOffer::Bind(OfferManager& offerManager, ShopPopup* shopPopup, IGodsPackOffers* iapOfferService,
                        MetaGameService* metaGameService, CharacterCardsWindow* characterCardsWindow,
                        const MetaCharacterLevelDatabase* levels) {
    OfferBase::Construct(offerManager);
    if (shopPopup != nullptr) shopPopup_ = shopPopup->GetHandle<ShopPopup>();
    if (characterCardsWindow != nullptr) cardsWindow_ = characterCardsWindow->GetHandle<CharacterCardsWindow>();
    if (metaGameService != nullptr) gods_ = metaGameService->GetHandle<MetaGameService>();
    packs_ = iapOfferService;
    levels_ = levels;
    offerManager.AddOffer(*this);
}

bool MaxGodsOffer::IsOfferPurchased(std::string_view offerKey) const {
    return packs_ != nullptr && packs_->IsOfferPurchased(offerKey);
}

// The level table decides what the top level is when there is one, otherwise the gods service
// does. Gods that are not opened yet count too. Without the gods service the result is 0, which
// keeps IsReady false.
int MaxGodsOffer::GetQuantityGodsOfNotMaxLevel() const {
    const MetaGameService* gods = gods_.Get();
    if (gods == nullptr) return 0;
    int count = 0;
    for (const MetaCharacterData& god : gods->Data().characters) {
        const bool max = levels_ != nullptr ? levels_->IsMaxLevel(god.level) : gods->IsMaxCharacterLevel(god.level);
        if (!max) ++count;
    }
    return count;
}

bool MaxGodsOffer::IsReady() const {
    if (packs_ == nullptr || !packs_->TryGetOffer(kOfferKey)) return false;
    if (IsOfferPurchased(kOfferKey)) return false;
    if (!isPlayerVisitedARequiredWindow_) return false;
    if (GetQuantityGodsOfNotMaxLevel() == 0) return false;
    const MetaGameService* gods = gods_.Get();
    const MetaCharacterData* first = gods != nullptr ? gods->GetCharacterByIndex(0) : nullptr;
    // The bound is strict: with 1 the first god must have reached level 2, with 14 level 15.
    return first != nullptr && first->isOpened && first->level > firstGodLevelAbove_;
}

void MaxGodsOffer::PrepareForWork() {
    // A bought pack takes the offer out of the manager before destroying it, and nothing below may
    // run on it afterwards.
    if (IsOfferPurchased(kOfferKey)) {
        if (OfferManager* manager = Manager()) manager->Unregister(OfferName());
        Destroy();
        return;
    }
    if (packs_ == nullptr) return;
    const std::optional<OfferRemoteData> pack = packs_->TryGetOffer(kOfferKey);
    if (!pack) return;
    if (MaxGodsOfferPresenter* presenter = Presenter()) {
        presenter->Initialize({crystalMode_, *pack, GetHandle<OfferBase>()});
    }
    // Preparing again must not leave the earlier subscriptions in place, or one accepted pack
    // would call Use twice. The lambdas capture this, so OnDestroyOffer drops the group as well.
    connections_.DisconnectAll();
    connections_ += packs_->OfferAccepted().Subscribe(
        [this](const std::string& key, EBuyingType) { OnOfferAccepted(key); });
    const auto closed = [this](window_module::IWindow&, const window_module::WindowResultEventArgs&) {
        OnPopupCloseWindow();
    };
    if (ShopPopup* shop = shopPopup_.Get()) connections_ += shop->CloseWindowEvent().Subscribe(closed);
    if (CharacterCardsWindow* cards = cardsWindow_.Get()) connections_ += cards->CloseWindowEvent().Subscribe(closed);
}

void MaxGodsOffer::MarkOpened() {
    isPlayerVisitedARequiredWindow_ = false;
    engine::log::Info("Is player visited a required window: \"False\"");
}

void MaxGodsOffer::OnPopupCloseWindow() {
    isPlayerVisitedARequiredWindow_ = true;
    engine::log::Info("Is player visited a required window: \"True\"");
}

// The event carries the keys of other packs too, hence the test. Both variants compare with the
// same key, so a purchase made through one also counts for the other.
void MaxGodsOffer::OnOfferAccepted(const std::string& offerKeyId) {
    if (offerKeyId == kOfferKey) Use();
}

// --- The crystal variant ------------------------------------------------------

MaxGodsCrystalOffer::MaxGodsCrystalOffer() : MaxGodsOffer(NAME, true, 1) {}

void MaxGodsCrystalOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void MaxGodsCrystalOffer::Construct(OfferManager& offerManager, MaxGodsCrystalOfferWindow& crystalOfferWindow,
                                    ShopPopup* shopPopup, IGodsPackOffers* iapOfferService,
                                    MetaGameService* metaGameService, CharacterCardsWindow* characterCardsWindow,
                                    const MetaCharacterLevelDatabase* levels) {
    // The window is stored before Bind, because Bind registers the offer and Presenter needs this
    // handle from then on.
    window_ = crystalOfferWindow.GetHandle<MaxGodsCrystalOfferWindow>();
    Bind(offerManager, shopPopup, iapOfferService, metaGameService, characterCardsWindow, levels);
}

void MaxGodsCrystalOffer::Open() {
    if (MaxGodsCrystalOfferWindow* window = window_.Get()) window->EnqueueShow();
    // The visit is used up even when the window is gone and nothing was shown.
    MarkOpened();
}

void MaxGodsCrystalOffer::Close() {
    if (MaxGodsCrystalOfferWindow* window = window_.Get()) window->Close(true);
}

MaxGodsOfferPresenter* MaxGodsCrystalOffer::Presenter() {
    MaxGodsCrystalOfferWindow* window = window_.Get();
    return window != nullptr ? &window->Presenter() : nullptr;
}

// --- The money variant --------------------------------------------------------

MaxGodsIAPOffer::MaxGodsIAPOffer() : MaxGodsOffer(NAME, false, 14) {}

void MaxGodsIAPOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void MaxGodsIAPOffer::Construct(OfferManager& offerManager, MaxGodsIAPOfferOfferWindow& moneyOfferWindow,
                                ShopPopup* shopPopup, IGodsPackOffers* iapOfferService,
                                MetaGameService* metaGameService, CharacterCardsWindow* characterCardsWindow,
                                const MetaCharacterLevelDatabase* levels) {
    // As in the crystal variant, the window has to be known before Bind hands the offer to the
    // manager.
    window_ = moneyOfferWindow.GetHandle<MaxGodsIAPOfferOfferWindow>();
    Bind(offerManager, shopPopup, iapOfferService, metaGameService, characterCardsWindow, levels);
}

void MaxGodsIAPOffer::Open() {
    if (MaxGodsIAPOfferOfferWindow* window = window_.Get()) window->EnqueueShow();
    MarkOpened();
}

void MaxGodsIAPOffer::Close() {
    if (MaxGodsIAPOfferOfferWindow* window = window_.Get()) window->Close(true);
}

MaxGodsOfferPresenter* MaxGodsIAPOffer::Presenter() {
    MaxGodsIAPOfferOfferWindow* window = window_.Get();
    return window != nullptr ? &window->Presenter() : nullptr;
}

}  // namespace game
