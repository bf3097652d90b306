// The doll shop's row that gives a doll for a rewarded ad.

#include "economy/shop/UnitShop.h"

#include "economy/links/IAdsShow.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/shop/UnitShopPurchasedSignal.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace game {

// Starts from the ordinary parameters of the level and turns them into an ad row without a crystal
// price. A level that has no doll id, or that the shop still hides, gets no ad row.
void UnitShop::AddAdRow() {
    if (!currentShopParams_ || field_ == nullptr) return;
    const std::optional<int> level = adRow_.Level(currentShopParams_->spawnLevel, currentShopParams_->startLevel);
    if (!level) return;
    UnitShopItemParams params = MakeParams(*level);
    if (params.name.empty() || params.state == UnitShopItemState::Unknown) return;
    params.state = UnitShopItemState::BuyForAd;
    params.isAd = true;
    params.crystalPrice = 0;
    params.canWatchAds = RewardReady(adRow_.Ads());
    // With no hidden row the search gives the end, and the ad row becomes the last one. The insert
    // shifts the later rows, so row numbers taken before it no longer fit.
    const auto hidden = std::find_if(items_.begin(), items_.end(),
                                     [](const UnitShopItem& item) { return item.State() == UnitShopItemState::Unknown; });
    UnitShopItem& item = *items_.insert(hidden, UnitShopItem{});
    InitItem(item, params);
}

void UnitShop::OnAdReadyChanged() {
    for (UnitShopItem& item : items_) {
        if (!item.Params().isAd) continue;
        // Works on a copy, because Params() refers into the very item that InitItem rewrites.
        UnitShopItemParams params = item.Params();
        params.canWatchAds = RewardReady(adRow_.Ads());
        InitItem(item, params);
    }
    ItemsChanged.Invoke();
}

std::string UnitShop::AdButtonText() const {
    const auto text = [this](const char* key) {
        return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : std::string(key);
    };
    switch (adRow_.CurrentFace()) {
        case UnitShopAdRow::Face::Waiting: {
            const int left = adRow_.SecondsLeft();
            char clock[16];
            // Minutes are not split into hours: 125 seconds gives "02:05" and 3700 gives "61:40".
            std::snprintf(clock, sizeof clock, "%02d:%02d", left / 60, left % 60);
            return clock;
        }
        case UnitShopAdRow::Face::Loading:
        case UnitShopAdRow::Face::Playing: return text("UnitShopAdLoading");
        case UnitShopAdRow::Face::Ready: break;
    }
    const IAdsShow* ads = adRow_.Ads();
    return text(ads != nullptr && !ads->AdsEnabled() ? "UnitShopAdFree" : "UnitShopAdWatch");
}

// Shared by the ad row and the ad card. The face, the free cell and the doll id are all tested
// before any state changes, so a refusal leaves nothing to undo.
bool UnitShop::PlayAdForDoll(int level, const char* placement) {
    switch (adRow_.CurrentFace()) {
        case UnitShopAdRow::Face::Playing: return false;
        case UnitShopAdRow::Face::Waiting: ShopWindowSupport::Play(sounds_, GameSounds::Denied, this); return false;
        case UnitShopAdRow::Face::Loading:
            ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
            if (adLoadingPopup_ != nullptr) adLoadingPopup_->Show();
            return false;
        case UnitShopAdRow::Face::Ready: break;
    }
    if (!field_->CanAddUnit()) {
        noPlaceOnFieldPopup_->Show();
        return false;
    }
    UnitShopItemParams params;
    params.level = level;
    params.name = field_->UnitIdByLevel(level);
    if (params.name.empty()) return false;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    // The flag and the stopped countdowns are set before Show, so a callback finds them in place
    // whenever it runs. Both outcomes, OnAdWatched and OnAdFailed, must undo the two together, or
    // the button stays on Playing and the countdowns stand still.
    adRow_.SetPlaying(true);
    field_->SetSpawnTimersStopped(true);
    ItemsChanged.Invoke();
    const bool card = std::string_view(placement) == UnitAdItem::kPlacement;
    adRow_.Ads()->Show(
        placement,
        [this, params, card] {
            OnAdWatched(params);
            if (card) {
                adCard_.Reset();
                ItemsChanged.Invoke();
            }
        },
        [this] { OnAdFailed(); });
    return true;
}

void UnitShop::OnAdRowClick(int row) {
    const UnitShopItemParams params = items_[static_cast<std::size_t>(row)].Params();
    // The level is worked out anew with the same plus one that the shop parameters carry, so it
    // compares directly with the level stored in the row.
    const std::optional<int> level =
        currentShopParams_ ? adRow_.Level(field_->CurrentSpawnLevel() + 1, currentShopParams_->startLevel) : std::nullopt;
    const std::optional<ShopRoom> room = field_->CurrentRoom();
    // The order matters: a level exists only when the shop parameters do, so testing it first
    // guards the dereference at the end.
    const bool current = level && *level == params.level && room && room->startLevel == currentShopParams_->startLevel;
    // An outdated row is rebuilt only when a tap would play a video. With the other faces
    // PlayAdForDoll gives no doll anyway and answers the tap itself.
    if (!current && adRow_.CurrentFace() == UnitShopAdRow::Face::Ready) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        Reinit();
        return;
    }
    PlayAdForDoll(params.level, UnitShopAdRow::kPlacement);
}

// Switching the ad row off hides the card too, even while the card still holds a level.
std::optional<int> UnitShop::AdCardLevel() const { return adRow_.Enabled() ? adCard_.Level() : std::nullopt; }

std::string UnitShop::AdCardUnitId() const {
    const std::optional<int> level = AdCardLevel();
    return level && field_ != nullptr ? field_->UnitIdByLevel(*level) : std::string();
}

void UnitShop::OnAdCardClick() {
    if (const std::optional<int> level = AdCardLevel()) PlayAdForDoll(*level, UnitAdItem::kPlacement);
}

// Starts no wait and leaves the card as it is, so the same doll can be tried for again.
void UnitShop::OnAdFailed() {
    adRow_.SetPlaying(false);
    field_->SetSpawnTimersStopped(false);
    ItemsChanged.Invoke();
}

void UnitShop::OnAdWatched(const UnitShopItemParams& params) {
    adRow_.SetPlaying(false);
    field_->SetSpawnTimersStopped(false);
    // The doll and the row's wait land in the same frame, so both are saved
    // together or neither is.
    if (!PlaceBoughtDoll(params.level)) {
        ItemsChanged.Invoke();
        return;
    }
    adRow_.StartInterval();
    boughtThisFrame_ = true;
    Bought.Invoke(params.level);
    if (signalBus_ != nullptr) signalBus_->Fire<AnalyticsSignal>(UnitShopPurchasedSignal(params.level, "0", "RV"));
    if (receiveUnitPopup_ != nullptr) {
        receiveUnitPopup_->Init(params.name, params.level);
        receiveUnitPopup_->EnqueueShow();
    }
    ItemsChanged.Invoke();
}

}  // namespace game
