/*
 * Runs the rewarded-ad offer as a small state machine whose result is view_, announced through
 * ViewChanged. Construct wires the services, and Initialize waits for the gods' data before it
 * reads the switch. From then on data changes, ad readiness, the end of a countdown and finished
 * ads lead to UpdateUI, which picks a state, and EnterTo, which leaves the old one and enters the
 * new one. Once Initialize has cleared isButtonEnabled_, both UpdateUI and taps return at once.
 */
#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/links/IAdsShow.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "gods/MetaGameService.h"

namespace game {
namespace {

constexpr std::int64_t kDefaultIntervalSeconds = 120;

}  // namespace

MetaAltarSkillPointsByRewardAds::MetaAltarSkillPointsByRewardAds() : engine::Object("MetaAltarSkillPointsByRewardAds") {}

// An ad callback that comes late finds the flag false or its weak pointer expired, and leaves this
// object untouched.
MetaAltarSkillPointsByRewardAds::~MetaAltarSkillPointsByRewardAds() { *alive_ = false; }

void MetaAltarSkillPointsByRewardAds::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void MetaAltarSkillPointsByRewardAds::Construct(MetaGameService& metaGameService, const engine::IClock& clock, IAdsShow* adsRewarded,
                                 const IRemoteValues* remoteValues, MessageAboutTheLoadOfAdsPopup* loadNotice) {
    gods_ = &metaGameService;
    clock_ = &clock;
    ads_ = adsRewarded;
    remote_ = remoteValues;
    if (loadNotice != nullptr) loadNotice_ = loadNotice->GetHandle<MessageAboutTheLoadOfAdsPopup>();
    timer_ = std::make_unique<MetaSkillPointsByRewardAdsButtonTimer>(clock);
    timer_->Initialize();
    connections_ += gods_->DataLoadComplete.Subscribe([this] { Initialize(); });
    // The god window is initialised again on every change of the gods' data.
    connections_ += gods_->DataChanged.Subscribe([this] { UpdateUI(); });
}

std::int64_t MetaAltarSkillPointsByRewardAds::GetSecondsForRewardAdsTimer(const IRemoteValues* remoteValues) {
    return remoteValues != nullptr ? remoteValues->GetLongValue(RemoteConfigConst::Key::SkillRvMinInterval)
                                   : kDefaultIntervalSeconds;
}

std::int64_t MetaAltarSkillPointsByRewardAds::GetUnlockRewardAdsMoment(const engine::IClock& clock, std::int64_t seconds) {
    // The default 120 seconds gives now plus 120 * TicksPerSecond.
    return clock.UtcNowTicks() + seconds * engine::TicksPerSecond;
}

void MetaAltarSkillPointsByRewardAds::Initialize() {
    // A second DataLoadComplete stops here, so the ReadyChanged subscription below is made once.
    if (initialized_) return;
    initialized_ = true;
    // Without remote values the switch reads 0, which keeps the offer off.
    const std::int64_t switchValue = remote_ != nullptr ? remote_->GetLongValue(RemoteConfigConst::Key::SkillPointsRv) : 0;
    if (switchValue != 0 && ads_ != nullptr) {
        view_.blockVisible = true;
    } else {
        // Off at start: hidden and inert until the next start.
        isButtonEnabled_ = false;
        view_.blockVisible = false;
        view_.state = EButtonAdsState::ButtonDisabled;
    }
    if (ads_ != nullptr) connections_ += ads_->ReadyChanged().Subscribe([this](bool) { UpdateUI(); });
    UpdateUI();
    // UpdateUI returns without publishing when the offer is off, so the hidden view is announced
    // here.
    Publish();
}

void MetaAltarSkillPointsByRewardAds::UpdateUI() {
    if (!initialized_ || !isButtonEnabled_) return;
    const MetaCharacterData* current = gods_->CurrentCharacter();
    // The order matters: a missing god or a refused offer hides the block, then comes the wait,
    // then ad readiness. The wait needs at least one watched ad: with a count of 0 the saved
    // moment is ignored, with a count of 1 and a moment 30 seconds ahead the button waits.
    if (current == nullptr || !gods_->CanShowRewardAdsFromMetaAltarSkillPoints()) {
        EnterTo(EButtonAdsState::ButtonDisabled);
    } else if (current->quantityViewedAds >= 1 && clock_->UtcNowTicks() < current->unlockRewardAdsMoment) {
        EnterTo(EButtonAdsState::DelayBeforeShowAds);
    } else {
        EnterTo(RewardReady(ads_) ? EButtonAdsState::CanShowAds : EButtonAdsState::AdsLoadProcess);
    }
}

void MetaAltarSkillPointsByRewardAds::EnterTo(EButtonAdsState state) {
    if (state == EButtonAdsState::None) {
        engine::log::Error("You try enter to \"None\" status!");
        return;
    }
    // The same state may be entered again: ExitState undoes it and EnterState rebuilds it, so a
    // delay relaunches its countdown from the saved moment.
    ExitState();
    view_.state = state;
    EnterState();
    Publish();
}

void MetaAltarSkillPointsByRewardAds::ExitState() {
    switch (view_.state) {
        case EButtonAdsState::DelayBeforeShowAds:
            timer_->Stop();
            view_.timerVisible = false;
            break;
        case EButtonAdsState::ButtonDisabled:
            // Shows the block for the next state; if that is ButtonDisabled again, EnterState
            // hides it once more.
            if (isButtonEnabled_) view_.blockVisible = true;
            break;
        default:
            break;
    }
}

void MetaAltarSkillPointsByRewardAds::EnterState() {
    view_.adIconEnabled = ads_ == nullptr || ads_->AdsEnabled();
    switch (view_.state) {
        case EButtonAdsState::CanShowAds:
            view_.spinnerVisible = false;
            SetButtonEnabled(true);
            break;
        case EButtonAdsState::AdsLoadProcess:
            view_.spinnerVisible = true;
            view_.buttonTextVisible = false;
            break;
        case EButtonAdsState::DelayBeforeShowAds: {
            view_.spinnerVisible = false;
            const MetaCharacterData* current = gods_->CurrentCharacter();
            // The remaining time comes from the saved moment, not from the full interval, so
            // coming back to a god resumes her wait.
            const std::int64_t delayTicks = current != nullptr ? current->unlockRewardAdsMoment - clock_->UtcNowTicks() : 0;
            timer_->Launch(static_cast<float>(engine::TicksToSeconds(delayTicks)), [this] { UpdateUI(); });
            view_.timerVisible = timer_->IsEnabled();
            view_.timerText = timer_->Text();
            SetButtonEnabled(false);
            break;
        }
        case EButtonAdsState::ButtonDisabled:
            timer_->Stop();
            view_.timerVisible = false;
            view_.spinnerVisible = false;
            SetButtonEnabled(false);
            view_.blockVisible = false;
            break;
        case EButtonAdsState::None:
            break;
    }
}

void MetaAltarSkillPointsByRewardAds::SetButtonEnabled(bool enabled) {
    view_.buttonInteractable = enabled;
    view_.buttonTextVisible = enabled;
}

long long MetaAltarSkillPointsByRewardAds::SecondsLeft() const {
    const MetaCharacterData* current = gods_ != nullptr ? gods_->CurrentCharacter() : nullptr;
    if (current == nullptr || current->quantityViewedAds < 1) return 0;
    const std::int64_t ticks = current->unlockRewardAdsMoment - clock_->UtcNowTicks();
    // Rounds up: one tick left gives 1, exactly two seconds give 2, and a moment already passed
    // gives 0.
    return ticks > 0 ? (ticks + engine::TicksPerSecond - 1) / engine::TicksPerSecond : 0;
}

void MetaAltarSkillPointsByRewardAds::BlockButtonActions(bool blocked) {
    if (blockButtonActions_ == blocked) return;
    blockButtonActions_ = blocked;
    Publish();
}

void MetaAltarSkillPointsByRewardAds::OnAdsRewardButtonClick() {
    if (!initialized_ || !isButtonEnabled_ || blockButtonActions_) return;
    if (!RewardReady(ads_)) {
        if (MessageAboutTheLoadOfAdsPopup* notice = loadNotice_.Get()) notice->Show();
        AdNotLoaded.Invoke();
        return;
    }
    // The view shows the button off with a spinner until a callback runs UpdateUI; view_.state is
    // not changed here.
    SetButtonEnabled(false);
    view_.spinnerVisible = true;
    Publish();
    std::weak_ptr<bool> alive = alive_;
    // ads_ is not null here: without ads Initialize clears isButtonEnabled_, and the tap has
    // returned above.
    ads_->Show(
        kPlacement,
        [this, alive] {
            if (const auto live = alive.lock(); live && *live) OnAdWatched();
        },
        // A failed or closed ad leaves no spinner behind: the button is chosen again.
        [this, alive] {
            if (const auto live = alive.lock(); live && *live) UpdateUI();
        });
}

void MetaAltarSkillPointsByRewardAds::OnAdWatched() {
    gods_->AddSkillPointForCurrentCharacter();
    // Counted before UpdateUI, so that the choice below works from the new count and moment.
    gods_->CountSkillPointAd(GetUnlockRewardAdsMoment(*clock_, GetSecondsForRewardAdsTimer(remote_)));
    UpdateUI();
}

void MetaAltarSkillPointsByRewardAds::ReceiveReward() { gods_->AddSkillPointForCurrentCharacter(); }

void MetaAltarSkillPointsByRewardAds::Update(const engine::FrameTime& time) {
    if (!timer_ || !timer_->IsEnabled()) return;
    timer_->Update(time.deltaTime);
    const bool visible = timer_->IsEnabled();
    // The state is tested after the timer's step, since its callback may already have moved the
    // button on. Publishing only for a changed text or visibility avoids raising ViewChanged on
    // each frame.
    if (view_.state == EButtonAdsState::DelayBeforeShowAds && (visible != view_.timerVisible || timer_->Text() != view_.timerText)) {
        view_.timerVisible = visible;
        view_.timerText = timer_->Text();
        Publish();
    }
}

void MetaAltarSkillPointsByRewardAds::Publish() { ViewChanged.Invoke(); }

}  // namespace game
