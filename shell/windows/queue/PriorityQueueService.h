#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "shell/windows/queue/ECounterType.h"

namespace game {

class CounterService;
class IDialogueBoxState;
class ITutorialLauncher;
class WindowManager;

// The popup queue: windows that features want to put in front of the player
// at moments they do not control wait here and are shown one at a time, in
// order of priority (smaller first, then in order of arrival), each only
// while its condition over the busy counters holds. Every 0.1 s it also asks
// the tutorial launcher to start a pending tutorial, unless the dialogue box
// is showing.
//
// Features do not call it directly: WindowManager::EnqueueWindow picks the
// priority, the condition and the counters of each window.
class PriorityQueueService : public engine::Object {
public:
    // Seconds between two ticks of the queue.
    static constexpr double ProcessInterval = 0.1;
    // The most items waiting at once.
    static constexpr std::size_t MaxCountQueue = 10;

    // How a stall was resolved.
    enum class EResolveType : std::int32_t { Nullify = 0, ActiveWindowRemove = 1 };

    // What running a release did.
    enum class EReleaseResult {
        Released,  // its item was the one shown: the queue may show the next
        Waiting,   // its item has not been shown yet: keep the release for later
        Gone,      // its item was replaced, dropped or already released
    };
    // One waiting window.
    struct QueueItem {
        std::string WindowId;
        int Priority = 0;
        std::function<void()> ShowWindow;
        CounterCondition Predicate;
        std::vector<ECounterType> Counters;
    };

    // The release of one queued item, handed out by Add. It acts on that
    // item alone, and only while the item is the one shown.
    class ReleaseAction {
    public:
        ReleaseAction() = default;

        // Releases the item when it is shown, so that the queue may show the next.
        EReleaseResult operator()() const;
        // True when the item was replaced, dropped or released: this release
        // can never act again.
        bool IsGone() const;
        // False for a release that was never handed out.
        explicit operator bool() const { return handedOut_; }

    private:
        friend class PriorityQueueService;
        ReleaseAction(engine::Handle<PriorityQueueService> queue, std::weak_ptr<QueueItem> item)
            : owner_(std::move(queue)), item_(std::move(item)), handedOut_(true) {}

        engine::Handle<PriorityQueueService> owner_;
        std::weak_ptr<QueueItem> item_;
        bool handedOut_ = false;
    };

    explicit PriorityQueueService(std::string name = "PriorityQueueService");

    void InjectDependencies(engine::di::Container& container) override;

    // Takes the busy counters, the window manager and, when they exist, the
    // dialogue box state and the tutorial launcher.
    void Construct(CounterService& counterService, WindowManager& windowManager, IDialogueBoxState* messageService,
                   ITutorialLauncher* tutorialLaunchService);

    // Queues a window and answers the release to run when it closes. A
    // waiting item with the same id is replaced; with 10 items waiting, the
    // one that would be shown last is dropped.
    ReleaseAction Add(std::string windowId, int priority, std::function<void()> showWindowAction,
                      CounterCondition criteria, std::vector<ECounterType> counters);

    // True when some waiting item raises that counter once shown.
    bool IsHasCounter(ECounterType counterType) const;
    // The ids of the waiting items, in the order they would be shown.
    std::vector<std::string> WaitingWindowIds() const;
    // The id of the item shown and not yet released, or empty.
    std::string ActiveWindowId() const;
    bool HasActiveItem() const { return activeItem_ != nullptr; }

    static const char* ToString(EResolveType type);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    EReleaseResult Release(const std::shared_ptr<QueueItem>& item);
    bool IsWaiting(const std::shared_ptr<QueueItem>& item) const;
    void Remove(const std::shared_ptr<QueueItem>& item);
    void ProcessQueue();
    void CheckStall();

    std::vector<std::shared_ptr<QueueItem>> queue_;
    std::shared_ptr<QueueItem> activeItem_;
    CounterService* counterService_ = nullptr;
    WindowManager* windowManager_ = nullptr;
    double timeSinceLastProcess_ = 0.0;
    IDialogueBoxState* messageService_ = nullptr;
    ITutorialLauncher* tutorialLaunchService_ = nullptr;
};

}  // namespace game
