/*
 * Holds the waiting windows in a sorted list and the one being shown in activeItem_. Add inserts
 * an item; a tick in Update moves the first item whose condition holds into the active slot,
 * raises its counters and runs its show action. The caller's ReleaseAction later empties the slot
 * and lowers the same counters, which lets a following tick show the next item. Until Construct
 * has supplied the counters and the window manager, Update does nothing, though items can already
 * be added.
 */
#include "shell/windows/queue/PriorityQueueService.h"

#include <algorithm>
#include <utility>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/IDialogueBoxState.h"
#include "shell/windows/queue/ITutorialLauncher.h"

namespace game {

PriorityQueueService::PriorityQueueService(std::string name) : engine::Object(std::move(name)) {}

void PriorityQueueService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PriorityQueueService::Construct(CounterService& counterService, WindowManager& windowManager,
                                     IDialogueBoxState* messageService, ITutorialLauncher* tutorialLaunchService) {
    counterService_ = &counterService;
    windowManager_ = &windowManager;
    messageService_ = messageService;
    tutorialLaunchService_ = tutorialLaunchService;
}

PriorityQueueService::ReleaseAction PriorityQueueService::Add(std::string windowId, int priority,
                                                              std::function<void()> showWindowAction,
                                                              CounterCondition criteria,
                                                              std::vector<ECounterType> counters) {
    // Only waiting items are compared, so the id of the window now shown can be queued again for
    // another showing.
    const auto same = std::find_if(queue_.begin(), queue_.end(),
                                   [&](const std::shared_ptr<QueueItem>& item) { return item->WindowId == windowId; });
    if (same != queue_.end()) {
        queue_.erase(same);
    }
    // Runs after the replacement above, so adding an id again to a full queue drops no other item:
    // 10 waiting become 9, then 10 again.
    if (queue_.size() >= MaxCountQueue) {
        queue_.pop_back();
    }

    auto item = std::make_shared<QueueItem>(
        QueueItem{std::move(windowId), priority, std::move(showWindowAction), std::move(criteria), std::move(counters)});
    // Finds the first item with a larger priority value, which puts the new one behind its equals:
    // a 2 added to 1, 2, 2, 3 lands just before the 3. The search needs a sorted queue, and
    // inserting at this position keeps it sorted.
    const auto position =
        std::upper_bound(queue_.begin(), queue_.end(), priority,
                         [](int value, const std::shared_ptr<QueueItem>& waiting) { return value < waiting->Priority; });
    queue_.insert(position, item);

    return ReleaseAction(GetHandle<PriorityQueueService>(), item);
}

PriorityQueueService::EReleaseResult PriorityQueueService::ReleaseAction::operator()() const {
    PriorityQueueService* owner = owner_.Get();
    // Locking keeps the item alive for the whole call, even though the queue lets go of it during
    // the release.
    const std::shared_ptr<QueueItem> held = item_.lock();
    if (owner == nullptr || held == nullptr) {
        return EReleaseResult::Gone;
    }
    return owner->Release(held);
}

bool PriorityQueueService::ReleaseAction::IsGone() const {
    const PriorityQueueService* owner = owner_.Get();
    const std::shared_ptr<QueueItem> held = item_.lock();
    // A live pointer is not enough: while ProcessQueue runs a show action, its local copy keeps
    // the item alive even if it has been released meanwhile, so membership is checked as well.
    return owner == nullptr || held == nullptr || (held != owner->activeItem_ && !owner->IsWaiting(held));
}

bool PriorityQueueService::IsHasCounter(ECounterType counterType) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const std::shared_ptr<QueueItem>& item) {
        return std::find(item->Counters.begin(), item->Counters.end(), counterType) != item->Counters.end();
    });
}

std::vector<std::string> PriorityQueueService::WaitingWindowIds() const {
    std::vector<std::string> ids;
    ids.reserve(queue_.size());
    for (const std::shared_ptr<QueueItem>& item : queue_) {
        ids.push_back(item->WindowId);
    }
    return ids;
}

std::string PriorityQueueService::ActiveWindowId() const { return activeItem_ ? activeItem_->WindowId : std::string(); }

const char* PriorityQueueService::ToString(EResolveType type) {
    switch (type) {
        case EResolveType::Nullify: return "Nullify";
        case EResolveType::ActiveWindowRemove: return "ActiveWindowRemove";
    }
    return "Unknown";
}

void PriorityQueueService::Update(const engine::FrameTime& time) {
    if (counterService_ == nullptr || windowManager_ == nullptr) return;
    timeSinceLastProcess_ += time.deltaTime;
    if (timeSinceLastProcess_ >= ProcessInterval) {
        // Subtracting keeps the remainder, so a tick at 0.13 s leaves 0.03 s for the next. At most
        // one tick runs per frame; after a frame of 0.35 s the leftover 0.25 s is worked off by
        // ticks in the following frames.
        timeSinceLastProcess_ -= ProcessInterval;
        // Comes before the tutorial launcher, so a window shown in this tick has already raised
        // its counters when the launcher is asked.
        ProcessQueue();
        const bool dialogShowing = messageService_ != nullptr && messageService_->DialogEnabled();
        if (!dialogShowing && tutorialLaunchService_ != nullptr) {
            tutorialLaunchService_->UpdateServiceState();
        }
    }
    // Checked on every frame rather than on every tick, but not while a tutorial is counted as
    // running.
    if (counterService_->GetCounter(ECounterType::Tutorial) <= 0) {
        CheckStall();
    }
}

PriorityQueueService::EReleaseResult PriorityQueueService::Release(const std::shared_ptr<QueueItem>& item) {
    if (item == activeItem_) {
        Remove(item);
        return EReleaseResult::Released;
    }
    return IsWaiting(item) ? EReleaseResult::Waiting : EReleaseResult::Gone;
}

bool PriorityQueueService::IsWaiting(const std::shared_ptr<QueueItem>& item) const {
    return std::find(queue_.begin(), queue_.end(), item) != queue_.end();
}

void PriorityQueueService::Remove(const std::shared_ptr<QueueItem>& item) {
    // CheckStall passes activeItem_ itself by reference, so resetting the slot would also empty
    // the parameter. This copy keeps the id and the counters readable below.
    const std::shared_ptr<QueueItem> released = item;
    activeItem_.reset();
    if (counterService_ != nullptr) {
        counterService_->Decrement(released->WindowId, released->Counters);
    }
}

void PriorityQueueService::ProcessQueue() {
    if (activeItem_) return;
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        // An item whose condition fails keeps its place and does not block those behind it: with
        // priorities 1 and 5 waiting, the 5 is shown if only its condition holds.
        if (!counterService_->CheckCondition((*it)->Predicate)) continue;
        // Copied before the erase, which destroys the list's pointer and invalidates the iterator.
        const std::shared_ptr<QueueItem> item = *it;
        queue_.erase(it);
        // The slot and the counters are set before the show action runs, so a release made inside
        // the action finds its item active and lowers counters that were really raised. The action
        // may also call Add, because the loop returns without using the iterator again.
        activeItem_ = item;
        counterService_->Increment(item->WindowId, item->Counters);
        if (item->ShowWindow) {
            item->ShowWindow();
        }
        return;
    }
}

void PriorityQueueService::CheckStall() {
    // With nothing waiting no window is held up, so the counters and any active item are left as
    // they are.
    if (queue_.empty()) return;
    if (counterService_->GetCounter(ECounterType::Popup) <= 0 &&
        counterService_->GetCounter(ECounterType::CoreWindow) <= 0) {
        return;
    }
    if (windowManager_->IsAnyWindowOpened()) return;

    std::string id;
    EResolveType type = EResolveType::Nullify;
    // With an active item, only that item's own counters are lowered, by one each. Without one
    // there is no item to release, so both window counters are set to 0. If Popup is 2 and the
    // active item accounts for one, this pass leaves 1, and a later pass clears it if the stall
    // lasts.
    if (activeItem_) {
        id = activeItem_->WindowId;
        type = EResolveType::ActiveWindowRemove;
        Remove(activeItem_);
    } else {
        counterService_->Nullify(ECounterType::Popup);
        counterService_->Nullify(ECounterType::CoreWindow);
    }
    engine::log::Error("Stall condition in window queue forcibly resolved by " + std::string(ToString(type)) + "(" +
                       id + ")");
}

}  // namespace game
