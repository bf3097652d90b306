/*
 * Holds what the minigame screen shows and turns presses and passing time into events and
 * callbacks; it neither counts taps nor runs the countdown itself. Setters store the counts and
 * seconds, which the text methods format on request. The result and closing animations share one
 * timer and one callback slot, which StartAnimation fills and Update counts down. Construct has to
 * run first, as ShowWindow does nothing without a window manager.
 */
#include "activities/polaroids/PolaroidMinigameWindow.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/wallet/WalletService.h"
#include "engine/text/Format.h"
#include "engine/time/FrameTime.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/module/ActivatableExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

void PolaroidMinigameWindow::Construct(WindowManager& windowManager, LocalizationDatabase* localization,
                                       WalletService* wallet, GameSounds* sounds) {
    windowManager_ = &windowManager;
    localization_ = localization;
    wallet_ = wallet;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void PolaroidMinigameWindow::ShowWindow() {
    // The check comes before CloseAll, so a call while the window is open does not close and
    // reopen it.
    if (window_module::IsActiveOrActivated(*this) || windowManager_ == nullptr) return;
    windowManager_->CloseAll();
    Play(GameSounds::PopupOpen);
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void PolaroidMinigameWindow::SetTapCountInfo(int count, int target) {
    tapCount_ = count;
    targetTapCount_ = target;
}

void PolaroidMinigameWindow::SetTimeInfo(float seconds) { seconds_ = std::max(0.0f, seconds); }

std::string PolaroidMinigameWindow::ProgressText() const {
    return engine::text::Format("{0}/{1}", tapCount_, targetTapCount_);
}

// "sec" in the player's language.
std::string PolaroidMinigameWindow::SecondsUnit() const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale("PolaroidMinigameSecondsUnit")
                                    : std::string("sec");
}

std::string PolaroidMinigameWindow::TimeText() const {
    // Rounds to the nearest whole second: 9.6 shows as 10, and 0.4 already shows as 0 while time
    // is left.
    return engine::text::Format("{0} <size=78%>{1}</size>", static_cast<int>(std::lround(seconds_)), SecondsUnit());
}

void PolaroidMinigameWindow::StartAnimation(float seconds, std::function<void()> callback) {
    // A new animation ends the running one first.
    if (animationLeft_ > 0.0f && animationDone_) {
        // The callback is moved out and the timer zeroed before the call, so code inside it sees
        // no animation running and cannot trigger the same callback again.
        std::function<void()> done = std::move(animationDone_);
        animationLeft_ = 0.0f;
        done();
    }
    animationLeft_ = seconds;
    animationLength_ = seconds;
    animationDone_ = std::move(callback);
}

void PolaroidMinigameWindow::ShowResultScreen(std::function<void()> callback) {
    Play(GameSounds::LevelUp);
    resultShown_ = true;
    // The shop is hidden by its flag alone, so TimeShopWindowClosed is not raised here.
    timeShopShown_ = false;
    StartAnimation(kResultSeconds, std::move(callback));
}

void PolaroidMinigameWindow::ShowResultCloseAnimation(std::function<void()> callback) {
    OnWindowResultAnimation.Invoke();
    StartAnimation(kResultCloseSeconds, std::move(callback));
}

void PolaroidMinigameWindow::ShowCloseAnimation(std::function<void()> callback) {
    StartAnimation(kCloseSeconds, std::move(callback));
}

float PolaroidMinigameWindow::ResultAppearance() const {
    if (!resultShown_) return 0.0f;
    // The length tells which animation holds the shared timer; the exact float comparison works
    // because StartAnimation stores the constant unchanged. With 0.2 of the 0.8 seconds left the
    // result is 0.75; during the closing animations and after the end it is 1.
    if (animationLength_ != kResultSeconds || animationLeft_ <= 0.0f) return 1.0f;
    return std::clamp(1.0f - animationLeft_ / animationLength_, 0.0f, 1.0f);
}

void PolaroidMinigameWindow::ShowTimeShopWindow(const TimeShopWindowParams& params) {
    resultShown_ = false;
    timeShopParams_ = params;
    timeShopShown_ = true;
    Play(GameSounds::PopupOpen);
}

void PolaroidMinigameWindow::CloseTimeShopWindow() {
    // Raises the event once per showing: a second close finds the flag already down.
    if (!timeShopShown_) return;
    timeShopShown_ = false;
    TimeShopWindowClosed.Invoke();
}

void PolaroidMinigameWindow::OnTimeShopCloseButton() {
    Play(GameSounds::Click);
    CloseTimeShopWindow();
}

void PolaroidMinigameWindow::ResetWindow() {
    animationLeft_ = 0.0f;
    // The waiting callback is dropped without being called, whereas StartAnimation still calls the
    // one it replaces.
    animationDone_ = nullptr;
    resultShown_ = false;
    timeShopShown_ = false;
    noticeText_.clear();
    noticeLeft_ = 0.0f;
    tapPulse_ = 0.0f;
}

void PolaroidMinigameWindow::ShowNotice(const std::string& key) {
    noticeText_ = localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
    noticeLeft_ = 2.0f;
    Play(GameSounds::Denied);
}

void PolaroidMinigameWindow::OnTapButton() {
    if (AnimationRunning() || timeShopShown_ || resultShown_) return;
    // The pitch climbs with the progress shown before the tap.
    Play(GameSounds::Tap, 1.0f + Progress());
    tapPulse_ = 1.0f;
    PolaroidButtonTapped.Invoke();
}

std::string PolaroidMinigameWindow::TimeShopSecondsText() const {
    const float seconds = timeShopParams_.timeShopMode == ETimeShopMode::Crystal
                              ? timeShopParams_.crystalSecondsAmount
                              : timeShopParams_.advertisingSecondsAmount;
    return engine::text::Format("+{0}<size=60%>{1}</size>", static_cast<int>(std::lround(seconds)), SecondsUnit());
}

std::string PolaroidMinigameWindow::TimeShopTimeCaptionKey() const {
    return timeShopParams_.timeShopMode == ETimeShopMode::Ad ? "TimeShopItem_AdButtonLocalizationKey"
                                                             : "TimeShopItem_DisasbledAdButtonLocalizationKey";
}

std::string PolaroidMinigameWindow::WalletText() const {
    if (timeShopParams_.timeShopMode != ETimeShopMode::Crystal) return {};
    const std::string youHave =
        localization_ != nullptr ? localization_->GetTextInCurrentLocale("PolaroidMinigameYouHave", this) : "";
    return engine::text::Format("{0}  <sprite index=0> {1}", youHave, wallet_ != nullptr ? wallet_->Crystal() : 0);
}

std::string PolaroidMinigameWindow::Text(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

void PolaroidMinigameWindow::Activate(bool immediately) {
    UnderlayWindow<PolaroidMinigameWindow>::Activate(immediately);
    // Raised after the base class has done its activation, so listeners do not run in the middle
    // of it.
    WindowOpened.Invoke();
}

void PolaroidMinigameWindow::Deactivate(bool immediately) {
    UnderlayWindow<PolaroidMinigameWindow>::Deactivate(immediately);
    WindowClosed.Invoke();
}

void PolaroidMinigameWindow::Update(const engine::FrameTime& time) {
    const float dt = static_cast<float>(time.deltaTime);
    // The pulse falls from 1 to 0 in a sixth of a second, whatever the frame rate.
    tapPulse_ = std::max(0.0f, tapPulse_ - dt * 6.0f);
    if (noticeLeft_ > 0.0f) {
        noticeLeft_ -= dt;
        if (noticeLeft_ <= 0.0f) noticeText_.clear();
    }
    // Without an animation the method ends here, so work needed on every frame belongs above this
    // line.
    if (animationLeft_ <= 0.0f) return;
    animationLeft_ -= dt;
    if (animationLeft_ > 0.0f) return;
    animationLeft_ = 0.0f;
    // The slot is emptied before the call because the callback may start another animation;
    // clearing it afterwards would wipe the new callback. The explicit null is needed, since a
    // moved-from std::function has unspecified contents.
    std::function<void()> done = std::move(animationDone_);
    animationDone_ = nullptr;
    if (done) done();
}

void PolaroidMinigameWindow::Play(std::string_view sound, float pitch) {
    if (sounds_ == nullptr) return;
    if (SoundSource* source = sounds_->Find(sound)) {
        if (pitch != 1.0f) {
            source->PlayWithPitch(pitch, this);
        } else {
            source->Play(this);
        }
    }
}

}  // namespace game
