#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/level/ILevelUpWindow.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/links/IAdsShow.h"
#include "data/remote/IRemoteValues.h"
#include "foundation/sound/GameSounds.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The window of a new level: the level's number, the free rewards, and the
// additional rewards that a rewarded ad adds. Closing it accepts the rewards
// (LevelBonusAcceptedSignal, on which the player level grants them), exactly
// once per showing, whatever closes it: an accept button, the back key or a
// close-all. After the no-ads purchase one centred button takes all rewards
// without an ad and closes the window.
class LevelUpWindow : public Window<LevelUpWindow>, public ILevelUpWindow {
public:
    static constexpr std::string_view ClassName = "LevelUpWindow";
    static constexpr std::string_view AdPlacement = "LevelUpBonus";
    static constexpr std::string_view InterstitialPlacement = "LvlUpPopupClose";

    // Takes the window manager (which it registers with), the player level,
    // and optionally the rewarded and interstitial ads, the remote values and
    // the sounds.
    void Construct(WindowManager& windowManager, PlayerLevelService& playerLevelService, IAdsShow* ads,
                   IInterstitialAdsShow* interstitialAds, const IRemoteValues* remoteValues, GameSounds* sounds,
                   const LocalizationDatabase* localization);

    // The text of a localization key in the current language (the key itself
    // without the texts).
    std::string Localized(const std::string& key) const;

    // Who shows the notice that the ad is still loading; false from it (or
    // none) logs and refuses.
    void SetAdLoadingNotice(std::function<bool()> notice) { adLoading_ = std::move(notice); }

    void Init(const std::map<std::string, std::string>& strings, const std::vector<LevelBonusDto>& freeBonuses,
              const std::vector<LevelBonusDto>& additionalBonuses) override;
    // Queues the window unless one is open or waiting in the queue.
    void EnqueueShow() override;
    engine::Connection SubscribeClosed(std::function<void()> listener) override;

    // The queue's opening action.
    void ShowWindow();
    // Both accept buttons: closes the window, which accepts the rewards.
    void CloseWindow();
    // The ad button (and the single button after the no-ads purchase).
    void ShowRewardAds();
    bool IsOpen() const;

    // What the view shows.
    const std::string& LevelText() const { return level_; }
    const std::vector<LevelBonusDto>& FreeBonuses() const { return free_; }
    const std::vector<LevelBonusDto>& AdditionalBonuses() const { return additional_; }
    // The ad was watched: only the second accept button remains.
    bool AdWatched() const { return adWatched_; }
    // A rewarded ad can be had now (or is not needed after the no-ads purchase).
    bool AdReady() const { return RewardReady(ads_); }
    bool AdsSwitchedOff() const { return ads_ != nullptr && !ads_->AdsEnabled(); }
    bool AdPending() const { return adPending_; }
    // How many showings accepted their rewards.
    int AcceptedCount() const { return accepted_; }

    void Deactivate(bool immediately) override;

    // The view should redraw.
    engine::Event<> Changed;
    // The look's closing animation, which hides the object when it ends;
    // none: the object is hidden at once. The window's state is Inactive
    // before it starts.
    std::function<void()> closeAnimation;

protected:
    void WindowDestroy() override;

private:
    void OnAdClosed();
    void Accept();

    WindowManager* windowManager_ = nullptr;
    engine::Handle<PlayerLevelService> level_service_;
    IAdsShow* ads_ = nullptr;
    IInterstitialAdsShow* interstitial_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    std::function<bool()> adLoading_;
    std::string level_;
    std::vector<LevelBonusDto> free_;
    std::vector<LevelBonusDto> additional_;
    bool showing_ = false;
    bool adWatched_ = false;
    bool adPending_ = false;
    int showingSerial_ = 0;
    int accepted_ = 0;
    engine::Event<> closed_;
    engine::Connection adReady_;
};

}  // namespace game
