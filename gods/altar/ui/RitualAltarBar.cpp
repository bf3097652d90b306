/*
 * Answers what the altar's strip should show and passes its taps on to the altar popup. The
 * order's state is not stored here: the queries read the altar service at each call, and Changed
 * tells listeners to ask again. Only visibility, the block flag and the text version are kept.
 * Construct must come first, as the queries use altar_ and popup_ without a null test; with a save
 * service given, Initialize is registered as one of its load steps.
 */
#include "gods/altar/ui/RitualAltarBar.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "engine/signal/SignalBus.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/IAltarTutorial.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"

namespace game {

RitualAltarBar::RitualAltarBar() : engine::Object("RitualAltarBar") {}

void RitualAltarBar::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The altar, popup and window manager are required. The other pointers may be null, and the code
// tests each before using it.
void RitualAltarBar::Construct(RitualAltarService& altar, RitualAltarPopup& popup, WindowManager& windowManager,
                               IAltarTutorial* tutorials, SaveDataService* saveDataService,
                               GameResourceService* goods, LocalizationDatabase* localization,
                               engine::SignalBus* signalBus) {
    altar_ = &altar;
    popup_ = &popup;
    windows_ = &windowManager;
    tutorials_ = tutorials;
    goods_ = goods;
    localization_ = localization;
    if (signalBus != nullptr) {
        connections_ += signalBus->Subscribe<LanguageChangedSignal>([this](const LanguageChangedSignal&) {
            // Raised before Changed, so a listener that compares TextsVersion already sees the new
            // number.
            ++textsVersion_;
            Changed.Invoke();
        });
    }
    if (saveDataService != nullptr) saveDataService->AddInitializer(ELoadStep::RitualAltarBar, *this);
    // The strip hides when an underlay window opens and comes back only when the count falls to
    // zero. If two are open and one closes, the count is 1 and the strip stays hidden.
    connections_ += windowManager.OnUnderlayWindowOpened.Subscribe([this](window_module::IWindow&, int count) {
        if (count > 0) Close();
    });
    connections_ += windowManager.OnUnderlayWindowClosed.Subscribe([this](const std::string&, int count) {
        if (count <= 0 && NeedShowing()) Show();
    });
    auto changed = [this] { Changed.Invoke(); };
    connections_ += altar.OnDataChanged.Subscribe(changed);
    // This event passes an int, so a wrapper drops it to share the handler above.
    connections_ += altar.OnCurrentGodnessChanged.Subscribe([changed](int) { changed(); });
}

// visible_ starts true, so loading only ever has to hide the strip, not show it.
void RitualAltarBar::Initialize() {
    if (!NeedShowing()) Close();
    Changed.Invoke();
}

// Either completed tutorial is enough, and having no tutorial service counts as done.
bool RitualAltarBar::NeedShowing() const {
    return tutorials_ == nullptr || tutorials_->IsPreAltarCompleted() || tutorials_->IsAltarCompleted();
}

void RitualAltarBar::Show() {
    visible_ = true;
    Changed.Invoke();
}

void RitualAltarBar::Close() {
    visible_ = false;
    Changed.Invoke();
}

// The regular order is looked at first, so it wins if both are running or ready. Orders in other
// states are passed over, and the result is then null.
RitualAltarService::OrderPtr RitualAltarBar::CurrentOrder() const {
    for (const RitualAltarService::OrderPtr& order : {altar_->RegularOrder(), altar_->SpecialOrder()}) {
        if (order == nullptr) continue;
        const EAltarOrderState state = order->State();
        if (state == EAltarOrderState::Running || state == EAltarOrderState::Ready) return order;
    }
    return nullptr;
}

RitualAltarBar::EViewType RitualAltarBar::View() const {
    const RitualAltarService::OrderPtr order = CurrentOrder();
    if (order == nullptr) return EViewType::ORDER;
    // CurrentOrder returns only running or ready orders, so one that is not running here must be
    // ready.
    return order->State() == EAltarOrderState::Running ? EViewType::TIMER : EViewType::REWARD;
}

bool RitualAltarBar::RegularPreviewShown() const {
    return altar_->RegularOrder() != nullptr && !altar_->RegularOrder()->IsCooldown();
}

// Unlike the regular preview, this one also waits for the altar tutorial to be completed.
bool RitualAltarBar::SpecialPreviewShown() const {
    const bool tutorialDone = tutorials_ == nullptr || tutorials_->IsAltarCompleted();
    return tutorialDone && altar_->SpecialOrder() != nullptr && !altar_->SpecialOrder()->IsCooldown();
}

std::string RitualAltarBar::TimerText() const {
    const RitualAltarService::OrderPtr order = CurrentOrder();
    if (order == nullptr || order->State() != EAltarOrderState::Running) return {};
    // Clamped so that an order still marked running after its end, say at -2 seconds, is formatted
    // as 0.
    return FormatStripTimer(std::max(0, order->GetTimeLeftSec()));
}

bool RitualAltarBar::TutorialPreviewShown() const {
    const bool tutorialDone = tutorials_ == nullptr || tutorials_->IsAltarCompleted();
    return !tutorialDone && RegularPreviewShown();
}

// Builds one owned flag per good, in the order's own sequence, so that TutorialOrderText can pair
// them. A good that gives no resource counts as not owned, and so does every good when there is no
// goods service.
std::string RitualAltarBar::TutorialPreviewText() const {
    const RitualAltarService::OrderPtr& order = altar_->RegularOrder();
    if (order == nullptr || order->IsStarted()) return {};
    std::vector<bool> has;
    for (const Good& good : order->GetOrder()) {
        const GameResource resource = goods_ != nullptr ? goods_->ConvertGoodToResource(good) : nullptr;
        // A resource can be non-null only when goods_ is set, so this one test covers both
        // pointers.
        has.push_back(resource != nullptr && goods_->HasResource(*resource));
    }
    return TutorialOrderText(order->GetOrder(), has, [this](std::string_view key) {
        return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : std::string(key);
    });
}

std::string_view RitualAltarBar::SkipLabelKey() const { return popup_->SkipLabelKey(); }

int RitualAltarBar::SkipCrystals() const {
    const RitualAltarService::OrderPtr order = CurrentOrder();
    if (order == nullptr) return 0;
    // The popup is told which order is meant by a flag, true for the special one. CurrentOrder
    // returns one of the service's two orders, so comparing pointers is enough to tell them apart.
    return popup_->SkipCrystals(order == altar_->SpecialOrder());
}

void RitualAltarBar::OpenAltar() {
    // The flag is read only here: Block stops the window from opening but leaves SkipClick and
    // CollectClick working.
    if (blocked_) return;
    popup_->Show();
}

bool RitualAltarBar::SkipClick() {
    const RitualAltarService::OrderPtr order = CurrentOrder();
    if (order == nullptr) return false;
    return popup_->SkipClick(order == altar_->SpecialOrder());
}

bool RitualAltarBar::CollectClick() {
    const RitualAltarService::OrderPtr order = CurrentOrder();
    // The state test is needed because CurrentOrder also returns a ritual that is still running.
    if (order == nullptr || order->State() != EAltarOrderState::Ready) return false;
    return popup_->CollectClick(order == altar_->SpecialOrder());
}

}  // namespace game
