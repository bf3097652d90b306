/*
 * Decides when the royal bundle may be shown, fills its popup and hands the goods over after a
 * purchase. IsReady and Open work out the goddess and dolls from the game as it stands, while
 * Apply takes them from the purchase record, so the two can differ if the altar or room changes in
 * between. An accepted pack with this offer's key calls Use, and the grant itself runs through
 * ReceiveRoyalRewards in one pass with no rollback. Services are held as nullable pointers, and
 * each method checks those it uses.
 */
#include "monetization/royal/RoyalOffer.h"

#include "activities/polaroids/PolaroidService.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/OpenTheGoddessResource.h"
#include "economy/goods/UnitResource.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/shop/IShopField.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/InAppService.h"
#include "monetization/royal/RoyalOfferBundle.h"
#include "monetization/royal/RoyalOfferPopup.h"
#include "tutorial/launcher/TutorialLaunchService.h"

#include <memory>

namespace game {

RoyalOffer::RoyalOffer() : OfferBase(NAME) {}

void RoyalOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void RoyalOffer::Construct(OfferManager& offerManager, RoyalOfferPopup& popup, MetaGameService* metaGameService,
                           IRitualAltarService* ritualAltarService, TableUpgradeService* tableUpgradeService,
                           GameResourceService* gameResourceService, PolaroidService* polaroidService,
                           IAPOfferService* iapOfferService, InAppService* inAppService,
                           TutorialLaunchService* tutorialLaunchService, IShopField* shopField) {
    OfferBase::Construct(offerManager);
    popup_ = popup.GetHandle<RoyalOfferPopup>();
    gods_ = metaGameService;
    altar_ = ritualAltarService;
    artifacts_ = tableUpgradeService;
    goods_ = gameResourceService;
    polaroids_ = polaroidService;
    packs_ = iapOfferService;
    inApp_ = inAppService;
    tutorials_ = tutorialLaunchService;
    field_ = shopField;
    // Registration comes last, when the fields that the offer's methods read are set.
    offerManager.AddOffer(*this);
}

bool RoyalOffer::IsReady() const {
    if (tutorials_ == nullptr || !tutorials_->IsCompleted(ETutorialType::Altar)) return false;
    // Without a purchase service this condition is skipped, not failed.
    if (inApp_ != nullptr && inApp_->InAppBoughtCount() != 0 && !IsShowed()) return false;
    // The wait is 216000 seconds, so 215999 is still too early. A clock set back before the
    // tutorial's end gives a negative count, which also blocks the offer.
    const long long seconds =
        royal_bundle::SecondsBetween(tutorials_->GetCompleteTime(ETutorialType::Altar), tutorials_->LocalNowTicks());
    if (seconds < royal_bundle::kTimeWithoutPurchaseSec) return false;
    // The dolls are counted from the room's highest: a room without one has
    // no bundle to show.
    return GetGoddessIndexForReward() >= 0 && !BundleDollLevels().empty();
}

int RoyalOffer::GetGoddessIndexForReward() const {
    if (gods_ == nullptr || altar_ == nullptr) return -1;
    const int current = altar_->IndexCurrentGodness();
    const MetaCharacterData* god = gods_->GetCharacterByIndex(current);
    // A missing god counts as level 0, so an index within the list stays on the altar's goddess;
    // one outside it gives -1.
    return royal_bundle::GoddessIndex(current, god != nullptr ? god->level : 0, gods_->CharacterCount());
}

std::vector<int> RoyalOffer::BundleDollLevels() const {
    if (field_ == nullptr) return {};
    const std::optional<ShopRoom> room = field_->CurrentRoom();
    if (!room) return {};
    // maxLevel is one past the last world level used here, hence the minus one: with maxLevel 40
    // the dolls stop at 39.
    return royal_bundle::DollLevels(field_->HighestLevelOnField(), room->maxLevel - 1);
}

void RoyalOffer::Open() {
    RoyalOfferPopup* popup = popup_.Get();
    const MetaCharacterData* goddess = gods_ != nullptr ? gods_->GetCharacterByIndex(GetGoddessIndexForReward()) : nullptr;
    const std::vector<int> levels = BundleDollLevels();
    // The bundle is worked out afresh here and may have changed since IsReady, so its parts are
    // checked again before the window is filled.
    if (popup == nullptr || goddess == nullptr || levels.empty()) {
        engine::log::Warning("The royal offer has no goddess or no dolls to show; it stays closed");
        return;
    }
    popup->UpdateView(goddess->id, levels);
    popup->Show();
}

void RoyalOffer::Close() {
    if (RoyalOfferPopup* popup = popup_.Get()) popup->Close(false);
}

void RoyalOffer::Apply() {
    if (inApp_ == nullptr) {
        engine::log::Error("The royal offer was bought but the purchase record is missing; nothing is granted");
        return;
    }
    const IAPData& data = inApp_->GetData();
    ReceiveRoyalRewards(data.royalOfferGoddesId, data.royalOfferFirstDollIndex);
}

void RoyalOffer::PrepareForWork() {
    // Clearing first keeps a single subscription however often this runs; two would call Use twice
    // for one purchase.
    connections_.DisconnectAll();
    if (packs_ == nullptr) return;
    connections_ += packs_->OfferAccepted.Subscribe([this](const std::string& key, EBuyingType) {
        if (key == OFFER_KEY_ID) Use();
    });
}

// Goddess and doll goods are gathered into one list and received together; photos, artifacts and
// skills follow as direct calls. Only missing gods or goods stop the whole grant, while a missing
// altar, room, photo or artifact service leaves out just its own part.
void RoyalOffer::ReceiveRoyalRewards(const std::string& goddessId, int firstDollIndex) {
    if (gods_ == nullptr || goods_ == nullptr) {
        engine::log::Error("The royal offer cannot grant: the gods or the goods are missing");
        return;
    }
    GameResources goods;
    const int top = gods_->MaxCharacterLevel();
    int goddessIndex = -1;
    const bool known = gods_->TryGetCharacterIndexById(goddessId, goddessIndex);
    if (!known) {
        engine::log::Error("The royal offer was bought for the goddess \"" + goddessId +
                           "\", whom the god list does not hold; her goods are left out");
    }
    if (altar_ != nullptr) {
        const int current = altar_->IndexCurrentGodness();
        const MetaCharacterData* god = gods_->GetCharacterByIndex(current);
        // The altar's goddess is added only when she is not the bought one, who gets her own entry
        // below. With the altar at 2 and index 3 bought, the list holds 2, then 3.
        if (god != nullptr && god->id != goddessId) {
            goods.push_back(std::make_shared<OpenTheGoddessResource>(
                current, royal_bundle::RaisedGoddessLevel(god->level, top)));
        }
    }
    if (known) {
        const MetaCharacterData* god = gods_->GetCharacterByIndex(goddessIndex);
        goods.push_back(std::make_shared<OpenTheGoddessResource>(
            goddessIndex, royal_bundle::RaisedGoddessLevel(god != nullptr ? god->level : 0, top)));
    }
    const std::optional<ShopRoom> room = field_ != nullptr ? field_->CurrentRoom() : std::nullopt;
    if (room) {
        // The saved level is clamped to the room at the time of the grant, so a room change cannot
        // give dolls outside its chain: saved 38 with a last level of 39 gives 38, 39, 39, 39, 39.
        for (int level : royal_bundle::GrantedDollLevels(firstDollIndex, room->startLevel, room->maxLevel - 1)) {
            // UnitResource gets the world level plus one, the same shift the popup makes for its
            // labels.
            goods.push_back(std::make_shared<UnitResource>(level + 1, true));
        }
    } else {
        engine::log::Error("The royal offer's dolls have no room to go to");
    }
    goods_->ReceiveResource(goods);

    if (known && polaroids_ != nullptr) {
        for (int n = 0; n < polaroids_->PolaroidCount(goddessId); ++n) {
            // Photos already received are skipped, so only the gaps are filled.
            if (!polaroids_->IsPolaroidReceived(goddessId, n)) polaroids_->ReceivePolaroid(goddessId, n);
        }
    }
    GrantArtifacts();
    if (known) gods_->UpgradeAllSkillsForGoddess(goddessId, false);
    engine::log::Info("The royal offer granted the bundle of \"" + goddessId + "\" from doll level " +
                      std::to_string(firstDollIndex));
}

void RoyalOffer::GrantArtifacts() {
    if (artifacts_ == nullptr) return;
    // A locked book is opened and gets no upgrade in this grant; an open one is upgraded instead.
    if (artifacts_->ItemIsOpened(ETableItemType::DemonicBook)) {
        artifacts_->UpgradeItem(ETableItemType::DemonicBook);
    } else {
        artifacts_->SetItemAsOpen(ETableItemType::DemonicBook);
    }
    for (ETableItemType type : {ETableItemType::AlchemySet, ETableItemType::SummoningScroll, ETableItemType::MagicBall}) {
        artifacts_->UpgradeItem(type);
    }
}

}  // namespace game
