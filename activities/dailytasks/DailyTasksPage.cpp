/*
 * Turns the service's slot events and the god's record into plain rows, milestone markers and bar
 * values that a view can draw. Rebuild makes everything anew when the tasks or the language
 * change, and Update refreshes the existing rows in place each frame; both fill a row through
 * Refresh and raise Changed for the view. The buttons come back as row indexes, are checked
 * against the row as last filled, and go to the service by event id. The service answers with
 * TasksChanged, which leads to the next Rebuild.
 */
#include "activities/dailytasks/DailyTasksPage.h"

#include "activities/dailytasks/DailyTaskSlot.h"
#include "engine/text/Format.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/time/TimeUtils.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace slot = daily_task_slot;

namespace {

// The search goes on behind the inserted text, so a replacement that contains the token itself
// cannot loop forever.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Pads to two places: 5 gives "05".
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

void DailyTasksPage::Construct(DailyTasksService& service, engine::SignalBus& signalBus,
                               LocalizationDatabase* localization, IAdsShow* ads) {
    service_ = &service;
    localization_ = localization;
    ads_ = ads;
    // A second call starts from no subscriptions, so no handler runs twice.
    connections_.DisconnectAll();
    connections_ += service.TasksChanged.Subscribe([this](const std::string& god) {
        if (shown_ && god == godId_) Rebuild();
    });
    connections_ += signalBus.Subscribe<LanguageChangedSignal>([this](const LanguageChangedSignal&) {
        if (shown_) Rebuild();
    });
    if (ads != nullptr) {
        // Ad readiness is not stored in the rows; the view asks CanWatchAd again when it redraws.
        connections_ += ads->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
    }
}

void DailyTasksPage::ShowFor(const std::string& godId) {
    // The god and the shown flag are set before InitCharacter, because that raises TasksChanged
    // and the handler tests both.
    godId_ = godId;
    shown_ = true;
    if (service_ != nullptr) service_->InitCharacter(godId);
    // Still needed after InitCharacter: an empty god id or a page without a service raises
    // nothing, and the old god's rows have to go.
    Rebuild();
}

void DailyTasksPage::Hide() {
    if (!shown_) return;
    shown_ = false;
    Changed.Invoke();
}

std::string DailyTasksPage::Text(const std::string& key) const {
    // A missing text shows as its key, so callers need no null or empty case.
    return localization_ != nullptr && localization_->IsContainsField(key) ? localization_->GetTextInCurrentLocale(key)
                                                                            : key;
}

void DailyTasksPage::Rebuild() {
    rows_.clear();
    milestones_.clear();
    const CharacterDailyTasksData* record = service_ != nullptr ? service_->Record(godId_) : nullptr;
    if (record != nullptr) {
        // The newest slot first, as the page has always listed them.
        const std::vector<std::string> ids = service_->LiveSlotEvents(godId_);
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            DailyTaskRowView row;
            row.eventId = *id;
            // A slot whose task is no longer in the table gets no row, so row indexes are not slot
            // numbers.
            if (Refresh(row)) rows_.push_back(std::move(row));
        }
        const int most = record->RewardsMaxTasksCount();
        // 2 collected of 4 fills 0.5 and 5 of 4 stays at 1; with no milestones the bar is full and
        // nothing is divided by zero.
        barFill_ = most <= 0 ? 1.0f : std::clamp(static_cast<float>(record->tasksCompletedPerDay) / most, 0.0f, 1.0f);
        // The count is capped like the fill: 5 collected of 4 reads "4/4".
        barText_ = engine::text::Format("{0}/{1}", std::min(record->tasksCompletedPerDay, most), most);
        for (const DailyRewardData& reward : record->dailyRewards) {
            DailyMilestoneView marker;
            // Same scale as the fill: a milestone at 2 of 4 stands at 0.5, just where the bar
            // reaches when it is earned.
            marker.position = most <= 0 ? 1.0f : static_cast<float>(reward.rewardTasksCount) / most;
            marker.count = reward.rewardTasksCount;
            marker.completed = reward.isCompleted;
            marker.spriteId = reward.spriteId + (reward.isCompleted ? "_Open" : "_Close");
            milestones_.push_back(marker);
        }
    }
    Changed.Invoke();
}

// Fills the row from its live event; false when it names none or its task
// row is gone.
bool DailyTasksPage::Refresh(DailyTaskRowView& row) const {
    // Update calls this on rows already filled, so both kinds of row must set every field that can
    // change while the event lives.
    const std::shared_ptr<BaseGameEvent> event = service_->Event(row.eventId);
    if (!event) return false;
    row.isDelay = slot::IsDelay(event.get());
    if (row.isDelay) {
        row.finished = false;
        row.delayText = Text("MetaDailyTasksUntilNext") + " " + DelayText(event->InvertedValue());
        return true;
    }
    const DailyTaskVo* task = service_->GetDailyTaskVo(event.get());
    if (task == nullptr) return false;
    const int level = slot::UnitLevel(event.get());
    row.spriteId = task->spriteId;
    row.unitId = task->isUnitIcon && service_->World() != nullptr ? service_->World()->UnitIdByLevel(level) : "";
    row.finished = event->IsFinished();
    row.description = Description(*task, level);
    row.rewardText = RewardText(*event);
    if (row.finished) {
        row.fill = 1.0f;
        row.progressText = Text("MetaDailyTasksRewardButton");
    } else {
        // A target of 0 would divide by zero and gives an empty bar; otherwise 3 of 10 gives 0.3.
        row.fill = event->TargetValue() > 0 ? std::clamp(static_cast<float>(event->Value()) / event->TargetValue(), 0.0f, 1.0f) : 0.0f;
        // A timer task shows the time left, other tasks show the count against the target.
        row.progressText = task->eventType == EGameEventType::Timer
                               ? TimeUtils::SecondsToHMS(static_cast<std::int64_t>(event->InvertedValue()))
                               : engine::text::Format("{0}/{1}", event->Value(), event->TargetValue());
    }
    return true;
}

std::string DailyTasksPage::Description(const DailyTaskVo& row, int unitLevel) const {
    // The text key is built from the task type's name, so a renamed type needs its key renamed
    // too.
    std::string text = Text("Task" + std::string(EnumUtils<EDailyTaskType>::NameOf(row.taskType)));
    const std::string unitId = service_->World() != nullptr ? service_->World()->UnitIdByLevel(unitLevel) : "";
    // The test spares looking up the doll's name, which would be done as an argument even for a
    // text without the token.
    if (text.find("{name}") != std::string::npos) ReplaceAll(text, "{name}", Text(unitId + "Name"));
    // Unit levels count from 0 inside and from 1 on screen.
    ReplaceAll(text, "{level}", std::to_string(unitLevel + 1));
    // For a timer row the target count is a number of seconds.
    if (row.eventType == EGameEventType::Timer) {
        ReplaceAll(text, "{time}", TimeUtils::SecondsToHMS(static_cast<std::int64_t>(row.targetCount)));
    } else {
        ReplaceAll(text, "{count}", std::to_string(row.targetCount));
    }
    return text;
}

std::string DailyTasksPage::RewardText(const BaseGameEvent& event) const {
    std::string text;
    const int crystals = slot::CrystalReward(&event);
    if (crystals > 0) text += " <sprite name=Crystal>" + std::to_string(crystals);
    const engine::LargeNumber gold = slot::GoldReward(&event);
    if (gold.ToDouble() > 0.0) text += " <sprite name=Coin>" + gold.ToNaturalString();
    // Each part brings its own leading space, which also separates the two; the first space is cut
    // here, and no reward gives an empty text.
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string DailyTasksPage::DelayText(int seconds) const {
    seconds = std::max(0, seconds);
    const int hours = (seconds / 3600) % 24;
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    // Shows the two largest units: 3725 s gives 1 hour and 2 minutes with the 5 s dropped, 309 s
    // gives 5 minutes and 9 s, and 59 s stands alone.
    if (seconds >= 3600) {
        return TwoDigits(hours) + Text("MetaDailyTasksHour") + " " + TwoDigits(minutes) + Text("MetaDailyTasksMinute");
    }
    if (seconds >= 60) {
        return TwoDigits(minutes) + Text("MetaDailyTasksMinute") + " " + TwoDigits(rest) + Text("MetaDailyTasksSecond");
    }
    return TwoDigits(rest) + Text("MetaDailyTasksSecond");
}

void DailyTasksPage::Update(const engine::FrameTime&) {
    if (!shown_ || service_ == nullptr) return;
    bool changed = false;
    for (DailyTaskRowView& row : rows_) {
        const std::string progress = row.progressText;
        const std::string delay = row.delayText;
        const bool finished = row.finished;
        // A row whose event has just gone waits for the next Rebuild instead of being removed
        // here.
        if (!Refresh(row)) continue;
        changed = changed || progress != row.progressText || delay != row.delayText || finished != row.finished;
    }
    // Raised at most once a frame however many rows moved, and not at all while the texts stay the
    // same.
    if (changed) Changed.Invoke();
}

bool DailyTasksPage::OnRewardButton(std::size_t index) {
    // The range test must come first, as the later ones index the rows. Rows exist only once a
    // service is set, so a valid index also means the service is there.
    if (!shown_ || index >= rows_.size() || rows_[index].isDelay || !rows_[index].finished) return false;
    // The id is a reference into a row that the TasksChanged rebuild destroys, so the service has
    // to be done with it before raising that event.
    return service_->CollectReward(rows_[index].eventId);
}

bool DailyTasksPage::OnSkipButton(std::size_t index) {
    if (!shown_ || index >= rows_.size() || rows_[index].isDelay || rows_[index].finished) return false;
    return service_->SkipTask(rows_[index].eventId);
}

bool DailyTasksPage::OnAdButton(std::size_t index) {
    if (!shown_ || index >= rows_.size() || !rows_[index].isDelay || ads_ == nullptr || !CanWatchAd()) return false;
    // Copied, because the rows may be rebuilt while the ad plays and the index may then mean
    // another slot.
    const std::string eventId = rows_[index].eventId;
    DailyTasksService* service = service_;
    const engine::Handle<DailyTasksPage> self = GetHandle<DailyTasksPage>();
    // The reward may arrive much later: the handle turns it into nothing when the page is gone.
    // The true returned below means that the ad was requested, not that the wait has ended.
    ads_->Show(
        kAdPlacement,
        [self, service, eventId] {
            if (self.Alive()) service->SkipDelay(eventId);
        },
        nullptr);
    return true;
}

}  // namespace game
