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
    _counterService = &counterService;
    _windowManager = &windowManager;
    _messageService = messageService;
    _tutorialLaunchService = tutorialLaunchService;
}

PriorityQueueService::ReleaseAction PriorityQueueService::Add(std::string windowId, int priority,
                                                              std::function<void()> showWindowAction,
                                                              CounterCondition criteria,
                                                              std::vector<ECounterType> counters) {
    const auto same = std::find_if(_queue.begin(), _queue.end(),
                                   [&](const std::shared_ptr<QueueItem>& item) { return item->WindowId == windowId; });
    if (same != _queue.end()) {
        _queue.erase(same);
    }
    if (_queue.size() >= MaxCountQueue) {
        _queue.pop_back();
    }

    auto item = std::make_shared<QueueItem>(
        QueueItem{std::move(windowId), priority, std::move(showWindowAction), std::move(criteria), std::move(counters)});
    const auto position =
        std::upper_bound(_queue.begin(), _queue.end(), priority,
                         [](int value, const std::shared_ptr<QueueItem>& waiting) { return value < waiting->Priority; });
    _queue.insert(position, item);

    return ReleaseAction(GetHandle<PriorityQueueService>(), item);
}

PriorityQueueService::EReleaseResult PriorityQueueService::ReleaseAction::operator()() const {
    PriorityQueueService* owner = queue_.Get();
    const std::shared_ptr<QueueItem> held = item_.lock();
    if (owner == nullptr || held == nullptr) {
        return EReleaseResult::Gone;
    }
    return owner->Release(held);
}

bool PriorityQueueService::ReleaseAction::IsGone() const {
    const PriorityQueueService* owner = queue_.Get();
    const std::shared_ptr<QueueItem> held = item_.lock();
    return owner == nullptr || held == nullptr || (held != owner->_activeItem && !owner->IsWaiting(held));
}

bool PriorityQueueService::IsHasCounter(ECounterType counterType) const {
    return std::any_of(_queue.begin(), _queue.end(), [&](const std::shared_ptr<QueueItem>& item) {
        return std::find(item->Counters.begin(), item->Counters.end(), counterType) != item->Counters.end();
    });
}

std::vector<std::string> PriorityQueueService::WaitingWindowIds() const {
    std::vector<std::string> ids;
    ids.reserve(_queue.size());
    for (const std::shared_ptr<QueueItem>& item : _queue) {
        ids.push_back(item->WindowId);
    }
    return ids;
}

std::string PriorityQueueService::ActiveWindowId() const { return _activeItem ? _activeItem->WindowId : std::string(); }

const char* PriorityQueueService::ToString(EResolveType type) {
    switch (type) {
        case EResolveType::Nullify: return "Nullify";
        case EResolveType::ActiveWindowRemove: return "ActiveWindowRemove";
    }
    return "Unknown";
}

void PriorityQueueService::Update(const engine::FrameTime& time) {
    if (_counterService == nullptr || _windowManager == nullptr) return;
    _timeSinceLastProcess += time.deltaTime;
    if (_timeSinceLastProcess >= ProcessInterval) {
        _timeSinceLastProcess -= ProcessInterval;
        ProcessQueue();
        const bool dialogShowing = _messageService != nullptr && _messageService->DialogEnabled();
        if (!dialogShowing && _tutorialLaunchService != nullptr) {
            _tutorialLaunchService->UpdateServiceState();
        }
    }
    if (_counterService->GetCounter(ECounterType::Tutorial) <= 0) {
        CheckStall();
    }
}

PriorityQueueService::EReleaseResult PriorityQueueService::Release(const std::shared_ptr<QueueItem>& item) {
    if (item == _activeItem) {
        Remove(item);
        return EReleaseResult::Released;
    }
    return IsWaiting(item) ? EReleaseResult::Waiting : EReleaseResult::Gone;
}

bool PriorityQueueService::IsWaiting(const std::shared_ptr<QueueItem>& item) const {
    return std::find(_queue.begin(), _queue.end(), item) != _queue.end();
}

void PriorityQueueService::Remove(const std::shared_ptr<QueueItem>& item) {
    const std::shared_ptr<QueueItem> released = item;
    _activeItem.reset();
    if (_counterService != nullptr) {
        _counterService->Decrement(released->WindowId, released->Counters);
    }
}

void PriorityQueueService::ProcessQueue() {
    if (_activeItem) return;
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (!_counterService->CheckCondition((*it)->Predicate)) continue;
        const std::shared_ptr<QueueItem> item = *it;
        _queue.erase(it);
        _activeItem = item;
        _counterService->Increment(item->WindowId, item->Counters);
        if (item->ShowWindow) {
            item->ShowWindow();
        }
        return;
    }
}

void PriorityQueueService::CheckStall() {
    if (_queue.empty()) return;
    if (_counterService->GetCounter(ECounterType::Popup) <= 0 &&
        _counterService->GetCounter(ECounterType::CoreWindow) <= 0) {
        return;
    }
    if (_windowManager->IsAnyWindowOpened()) return;

    std::string id;
    EResolveType type = EResolveType::Nullify;
    if (_activeItem) {
        id = _activeItem->WindowId;
        type = EResolveType::ActiveWindowRemove;
        Remove(_activeItem);
    } else {
        _counterService->Nullify(ECounterType::Popup);
        _counterService->Nullify(ECounterType::CoreWindow);
    }
    engine::log::Error("Stall condition in window queue forcibly resolved by " + std::string(ToString(type)) + "(" +
                       id + ")");
}

}  // namespace game
