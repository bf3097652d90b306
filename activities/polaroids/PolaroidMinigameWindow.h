#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "engine/signal/Event.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {


// How the time shop sells more seconds.
enum class ETimeShopMode { Ad = 0, Crystal = 1 };

// What the time shop shows.
struct TimeShopWindowParams {
    int crystalPrice = 0;
    float crystalSecondsAmount = 0.0f;
    float advertisingSecondsAmount = 0.0f;
    ETimeShopMode timeShopMode = ETimeShopMode::Ad;
};

// The full-screen window of the polaroid minigame: the tap button, the
// progress of the taps over the target, the seconds left, the back button
// (only before the first counted tap), the result screen with its button,
// and the time shop that comes up when the time runs out (more seconds for
// an ad or for crystals, or the photo itself from the store). It shows what
// the minigame service tells it and relays the player's presses; its
// animations call back when they end.
class PolaroidMinigameWindow : public UnderlayWindow<PolaroidMinigameWindow> {
public:
    static constexpr std::string_view ClassName = "PolaroidMinigameWindow";
    static constexpr float kResultSeconds = 0.8f;
    static constexpr float kResultCloseSeconds = 1.55f;
    static constexpr float kCloseSeconds = 0.25f;

    // The window manager (which it registers with); texts, wallet and sounds optional.
    void Construct(WindowManager& windowManager, LocalizationDatabase* localization, WalletService* wallet,
                   GameSounds* sounds);

    // Opens the window at once (every other window closes) unless open.
    void ShowWindow();
    void SetTapCountInfo(int count, int target);
    void SetTimeInfo(float seconds);
    void SetIsGameStarted(bool started) { backShown_ = !started; }
    // The win: the result screen appears, then the callback.
    void ShowResultScreen(std::function<void()> callback);
    void ShowResultCloseAnimation(std::function<void()> callback);
    void ShowCloseAnimation(std::function<void()> callback);
    void ShowTimeShopWindow(const TimeShopWindowParams& params);
    void CloseTimeShopWindow();
    // Back to the look of a new game: no result, no time shop, no animation.
    void ResetWindow();
    // A notice over the time shop (ads still loading).
    void ShowNotice(const std::string& key);

    // The view's buttons.
    void OnTapButton();
    void OnResultButton() { PolaroidResultTapped.Invoke(); }
    void OnBackButton() { BackButtonTapped.Invoke(); }
    void OnTimeShopCloseButton();
    void OnTimeShopTimeButton() { TimeShopTimePressed.Invoke(); }
    void OnTimeShopPhotoButton() { TimeShopPhotoPressed.Invoke(); }

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

    // What the view draws.
    int TapCount() const { return tapCount_; }
    int TargetTapCount() const { return targetTapCount_; }
    float Progress() const { return targetTapCount_ > 0 ? static_cast<float>(tapCount_) / targetTapCount_ : 0.0f; }
    std::string ProgressText() const;
    std::string TimeText() const;
    std::string SecondsUnit() const;
    bool BackShown() const { return backShown_; }
    bool ResultShown() const { return resultShown_; }
    // 0 to 1 over the result screen's appearance.
    float ResultAppearance() const;
    bool TimeShopShown() const { return timeShopShown_; }
    bool AnimationRunning() const { return animationLeft_ > 0.0f; }
    const TimeShopWindowParams& TimeShopParams() const { return timeShopParams_; }
    // "+3<size=60%>sec</size>": the seconds the time button sells.
    std::string TimeShopSecondsText() const;
    // The time button's caption key: watch an ad, or ads are off.
    std::string TimeShopTimeCaptionKey() const;
    // "You have  <sprite index=0> 25" in crystal mode, else empty.
    std::string WalletText() const;
    const std::string& NoticeText() const { return noticeText_; }
    // The current-language text of a key.
    std::string Text(const std::string& key) const;
    float TapPulse() const { return tapPulse_; }
    // Whether the photo button may be pressed (no purchase under way).
    bool PhotoButtonEnabled() const { return photoButtonEnabled_; }
    void SetPhotoButtonEnabled(bool enabled) { photoButtonEnabled_ = enabled; }

    engine::Event<> WindowOpened;
    engine::Event<> WindowClosed;
    engine::Event<> PolaroidButtonTapped;
    engine::Event<> PolaroidResultTapped;
    engine::Event<> BackButtonTapped;
    engine::Event<> TimeShopWindowClosed;
    engine::Event<> TimeShopTimePressed;
    engine::Event<> TimeShopPhotoPressed;
    engine::Event<> OnWindowResultAnimation;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void StartAnimation(float seconds, std::function<void()> callback);
    void Play(std::string_view sound, float pitch = 1.0f);

    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    WalletService* wallet_ = nullptr;
    GameSounds* sounds_ = nullptr;
    int tapCount_ = 0;
    int targetTapCount_ = 0;
    float seconds_ = 0.0f;
    bool backShown_ = true;
    bool resultShown_ = false;
    bool timeShopShown_ = false;
    bool photoButtonEnabled_ = true;
    TimeShopWindowParams timeShopParams_;
    float animationLeft_ = 0.0f;
    float animationLength_ = 0.0f;
    std::function<void()> animationDone_;
    std::string noticeText_;
    float noticeLeft_ = 0.0f;
    float tapPulse_ = 0.0f;
};

}  // namespace game
