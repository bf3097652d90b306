#pragma once

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "activities/polaroids/PhotoStorePurchase.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "data/remote/IRemoteValues.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/SignalBus.h"
#include "gods/MetaGameService.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"

#include <cstdint>
#include <string>

namespace game {


// What a minigame is played for.
struct PolaroidMinigameInitParams {
    std::string characterId;
    int polaroidIndex = 0;
    std::string polaroidId;
};

enum class EPolaroidMinigameResult { Win = 0, Lose = 1, Exit = 2 };

// The polaroid tap minigame: tap the button the target number of times
// ("polaroid_base_tap" + photo index x "polaroid_delta_tap") before the
// countdown of minigameTime seconds ends. The countdown starts with the first
// counted tap; two counted taps are at least minTapDelta seconds of unpaused
// time apart (so at most one a frame). When the time runs out the game
// pauses and the time shop offers seconds for a rewarded ad, or for crystals
// while ads are off, or the photo itself from the store. Reaching the target
// wins the photo, which the polaroid service receives.
//
// Every game has its own number: an ad, a crystal payment or a store
// purchase that completes for a game that has ended or been replaced is
// matched to its game and changes nothing (the store's photo is granted by
// the purchase itself all the same).
class PolaroidMinigameService : public engine::Object {
public:
    static constexpr float kDefaultMinigameTime = 10.0f;
    static constexpr float kDefaultMinTapDelta = 0.005f;
    static constexpr const char* kAdPlacement = "PolaroidAddTime";

    PolaroidMinigameService() : engine::Object("PolaroidMinigameService") {}

    POPPET_INJECTABLE()
    // The window and the photos; the rest optional (without ads the shop
    // sells for crystals, without a store it sells no photo).
    void Construct(PolaroidMinigameWindow& window, PolaroidService& polaroids, MetaGameService& gods,
                   const IRemoteValues* remote, IAdsShow* ads, WalletService* wallet,
                   NotEnoughResourcesPopup* notEnough, PhotoStorePurchase* store, PhotoAlbumWindow* album,
                   engine::SignalBus* signalBus);

    // Starts a game; false (nothing changed) when a tap key is 0 or less,
    // and false after closing the running game for an unknown god, a photo
    // she does not have or a god not open.
    bool TryInitPolaroidMinigame(const PolaroidMinigameInitParams& params);
    // Holds or releases the countdown (the next counted tap releases it).
    void SetTimerPause(bool paused) { timerPause_ = paused; }
    bool TimerPaused() const { return timerPause_; }
    // Shows the album at once, then closes the window (the game ends there).
    void CloseMinigame();

    bool IsMinigameInitialized() const { return initialized_; }
    bool IsStarted() const { return started_; }
    bool IsPaused() const { return paused_; }
    bool IsPolaroidOpened() const { return opened_; }
    const std::string& GetCharacterId() const { return characterId_; }
    int GetPolaroidIndex() const { return polaroidIndex_; }
    int TapCount() const { return tapCount_; }
    int TargetTapCount() const { return targetTapCount_; }
    float RemainingSeconds() const { return remaining_; }
    std::uint64_t GameNumber() const { return gameNumber_; }
    int GetPolaroidTaps(int index) const;
    static EPolaroidMinigameResult GetMinigameResult(bool opened, bool paused);
    // The mode the time shop sells in now.
    int TimeShopMode() const;

    // The player's part, as the window relays it (and scripts call).
    void Tap();
    void ResultTapped();
    void BackTapped();
    void TimeShopTimePressed();
    void TimeShopPhotoPressed();
    void TimeShopClosed();
    // Seconds bought for game `game` (its number); nothing unless that game
    // is still in its time shop.
    void TimeBought(std::uint64_t game, float seconds, bool withAd);
    // The store granted a photo: wins the running game when it is for it.
    void PolaroidBought(const std::string& godId, int index);

    float minigameTime = kDefaultMinigameTime;
    float minTapDelta = kDefaultMinTapDelta;

    engine::Event<> MinigameOpened;
    engine::Event<EPolaroidMinigameResult> MinigameClosed;
    // After the result screen of a win: the polaroid popup comes.
    engine::Event<const std::string&, int> ShowPolaroidPopup;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    bool InTimeShop() const { return initialized_ && paused_ && !opened_; }
    void OpenPolaroid(bool alreadyReceived);
    void OnTimeout();
    void OnWindowClosed();
    std::int64_t Remote(std::string_view key, std::int64_t fallback) const;
    void Fire(const std::string& name, const std::string& key, const std::string& value);

    PolaroidMinigameWindow* window_ = nullptr;
    PolaroidService* polaroids_ = nullptr;
    MetaGameService* gods_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    IAdsShow* ads_ = nullptr;
    WalletService* wallet_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    PhotoStorePurchase* store_ = nullptr;
    PhotoAlbumWindow* album_ = nullptr;
    engine::SignalBus* bus_ = nullptr;

    std::string characterId_;
    int polaroidIndex_ = 0;
    std::string polaroidId_;
    int tapCount_ = 0;
    int targetTapCount_ = 0;
    float tapDeltaTime_ = 0.0f;
    bool initialized_ = false;
    bool started_ = false;
    bool opened_ = false;
    bool paused_ = true;
    bool timerPause_ = false;
    bool timerRunning_ = false;
    float remaining_ = 0.0f;
    std::uint64_t gameNumber_ = 0;
    engine::ConnectionGroup connections_;
};

}  // namespace game
