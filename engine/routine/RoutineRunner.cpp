/*
 * Runs coroutines across frames on behalf of owner objects. Start records an entry and runs the
 * body to its first wait; Tick then checks the wait of the innermost nested routine and resumes it
 * when over. After a run, AfterRun either ends the entry or stamps the frame it suspended in.
 * Ending goes through Finish, which destroys the coroutine but leaves the entry in the list until
 * Tick prunes it. Because routine code can call back into the runner, the running, stopRequested
 * and finished flags decide what may be destroyed at a given moment.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {
namespace routine_detail {

// One started routine and the owner it belongs to. Entries and the owner's
// name are recycled blocks: starting a routine costs no allocation.
struct RunningRoutine {
    using Name = std::basic_string<char, std::char_traits<char>, RecyclingAllocator<char>>;

    Handle<Object> owner;
    const Object* ownerKey = nullptr;  // compared only, never followed
    // The owner's count when the routine started; a different count later ends the routine even if
    // the owner is active again.
    std::uint64_t disableCount = 0;
    Name ownerName;
    Routine routine;
    bool running = false;        // its code is on the call stack now
    bool stopRequested = false;  // stopped while running: ends when it next waits
    bool finished = false;
};

namespace {

// Absorbs rounding from summed frame steps: taking 0.1 ten times from 1.0 leaves about 1e-16,
// which must count as over.
constexpr double kTimeTolerance = 1e-6;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void ReportFailure(const RunningRoutine& entry, std::exception_ptr failure) {
    // Kept when the thrown value is not a std::exception.
    std::string what = "unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log::Error("Routine on " + Quoted(std::string(entry.ownerName.data(), entry.ownerName.size())) +
               " stopped by an error: " + what);
}

bool OwnerKeepsRoutine(const RunningRoutine& entry) {
    const Object* owner = entry.owner.Get();
    return owner != nullptr && owner->ActiveInHierarchy() && owner->DisableCount() == entry.disableCount;
}

// Follows the child links to the innermost nested routine. That one holds the current wait; the
// routines above it are suspended until it finishes.
Routine::CoroutineHandle Leaf(Routine::CoroutineHandle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}

// True when the wait is over; time waits count down by this frame's step.
bool WaitIsOver(PendingWait& wait, const FrameTime& time) {
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            wait.remainingSeconds -= time.deltaTime;
            return wait.remainingSeconds <= kTimeTolerance;
        case WaitKind::RealtimeSeconds:
            wait.remainingSeconds -= time.unscaledDeltaTime;
            return wait.remainingSeconds <= kTimeTolerance;
        case WaitKind::Until:
            return wait.condition();
        case WaitKind::While:
            return !wait.condition();
    }
    return true;
}

}  // namespace

double CheckedWaitSeconds(double seconds, const char* waitName) {
    if (std::isnan(seconds)) {
        log::Error(std::string(waitName) + " was given an invalid duration: nan");
        return 0.0;
    }
    return seconds;
}

void ReportMissingCondition(const char* waitName) {
    log::Error(std::string(waitName) + " was given no condition; the routine goes on at once");
}

}  // namespace routine_detail

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
}

// The entries are finished from a local list, so StopAll or Start called by a routine's destructor
// works on an emptied routines_ and cannot disturb this loop.
RoutineRunner::~RoutineRunner() {
    // Move out first: a routine's locals may reach the runner while it is torn down.
    std::vector<std::shared_ptr<Entry>> routines = std::move(routines_);
    for (const auto& entry : routines) Finish(*entry);
}

// The routine is taken by value, so each early return drops it without running its body.
RoutineHandle RoutineRunner::Start(Object& owner, Routine routine) {
    if (!routine.Valid()) {
        log::Warning("Routine not started on " + routine_detail::Quoted(owner.Name()) + ": it is empty");
        return {};
    }
    if (owner.IsDestroyed() || !owner.ActiveInHierarchy()) {
        log::Warning("Routine not started: " + routine_detail::Quoted(owner.Name()) + " is inactive");
        return {};
    }
    if (owner.GetScene() == nullptr) {
        log::Warning("Routine not started: " + routine_detail::Quoted(owner.Name()) + " is in no scene");
        return {};
    }
    const std::int64_t frame = owner.GetScene()->GetEngine().Time().frameCount;

    auto entry = std::allocate_shared<Entry>(RecyclingAllocator<Entry>());
    entry->owner = owner.GetHandle();
    entry->ownerKey = &owner;
    entry->disableCount = owner.DisableCount();
    entry->ownerName.assign(owner.Name());
    entry->routine = std::move(routine);
    // Listed before the first resume, so that a StopAll called from the body already finds it.
    routines_.push_back(entry);
    RoutineHandle handle(entry);

    // While this is set, stopping only leaves a request: a coroutine must not be destroyed while
    // its code is executing.
    entry->running = true;
    entry->routine.Get().resume();
    entry->running = false;
    AfterRun(*entry, frame);
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    // The lock keeps the entry alive through Finish, even if the routine's destructors cause the
    // list to change.
    const auto entry = handle.state_.lock();
    if (!entry || entry->finished) return;
    if (entry->running) {
        entry->stopRequested = true;
        return;
    }
    Finish(*entry);
}

void RoutineRunner::StopAll(const Object& owner) {
    // Copy: destroying a routine's frame may start or stop others.
    const std::vector<std::shared_ptr<Entry>> routines = routines_;
    for (const auto& entry : routines) {
        if (entry->ownerKey != &owner || entry->finished) continue;
        if (entry->running) {
            entry->stopRequested = true;
        } else {
            Finish(*entry);
        }
    }
}

// Finished entries can stay listed until the next prune, so the list's size would count too many.
std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& entry) {
        return !entry->finished && !entry->stopRequested;
    }));
}

void RoutineRunner::Tick(const FrameTime& time) {
    const std::int64_t frame = time.frameCount;
    // Routines started during this tick are appended past `count` and wait for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A copy of the pointer, not a reference: the routine may start others, and the append can
        // reallocate the vector.
        const std::shared_ptr<Entry> entry = routines_[i];
        if (entry->finished) continue;
        if (entry->stopRequested || !routine_detail::OwnerKeepsRoutine(*entry)) {
            Finish(*entry);
            continue;
        }
        Routine::CoroutineHandle leaf = routine_detail::Leaf(entry->routine.Get());
        // A wait begun in frame 10 is skipped by the tick of frame 10 and first checked in frame
        // 11. Time waits therefore do not count the step of the frame they began in.
        if (leaf.promise().suspendedInFrame >= frame) continue;
        bool over = false;
        try {
            // WaitUntil and WaitWhile conditions are called here, outside the coroutine, so what
            // they throw is caught here and ends the whole routine; its own code gets no chance to
            // handle it.
            over = routine_detail::WaitIsOver(leaf.promise().wait, time);
        } catch (...) {
            routine_detail::ReportFailure(*entry, std::current_exception());
            Finish(*entry);
            continue;
        }
        if (over) Resume(*entry, frame);
    }
    // Erasing waits until the loop is over, which keeps its indexes valid.
    Prune();
}

void RoutineRunner::Resume(Entry& entry, std::int64_t frame) {
    Routine::CoroutineHandle leaf = routine_detail::Leaf(entry.routine.Get());
    // Cleared before resuming, because the code may store its next wait in this same promise.
    leaf.promise().wait = {};
    entry.running = true;
    // If the nested routine finishes, control passes straight to its parent, which destroys the
    // nested frame. The leaf handle may dangle after this call, so AfterRun starts again from the
    // root.
    leaf.resume();
    entry.running = false;
    AfterRun(entry, frame);
}

void RoutineRunner::AfterRun(Entry& entry, std::int64_t frame) {
    // Finish has already moved the routine out of a finished entry, so there is no handle left to
    // ask.
    if (entry.finished) return;
    Routine::CoroutineHandle root = entry.routine.Get();
    // Checked before the stop request, so an error thrown after a stop was asked for is still
    // logged. A nested routine's error gets here only if it passes through its callers uncaught.
    if (root.done()) {
        if (root.promise().error) routine_detail::ReportFailure(entry, root.promise().error);
        Finish(entry);
        return;
    }
    if (entry.stopRequested) {
        Finish(entry);
        return;
    }
    // The innermost routine may now be another one than was resumed, so it is looked up again for
    // the stamp.
    routine_detail::Leaf(root).promise().suspendedInFrame = frame;
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.finished) return;
    // Set before the frame is destroyed: a destructor that stops this same routine then returns at
    // the first check.
    entry.finished = true;
    // Destroying the frame runs the routine's destructors, which may call back into the runner.
    Routine ended = std::move(entry.routine);
}

void RoutineRunner::Prune() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<Entry>& entry) { return entry->finished; }),
                    routines_.end());
}

RoutineHandle StartRoutine(Object& owner, Routine routine) {
    if (owner.GetScene() == nullptr) {
        log::Warning("Routine not started: \"" + owner.Name() + "\" is in no scene");
        return {};
    }
    return owner.GetScene()->GetEngine().GetOrAddSystem<RoutineRunner>().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void StopAllRoutines(Object& owner) {
    if (owner.GetScene() == nullptr) return;
    // Only looks the runner up, since without one there is nothing to stop; StartRoutine adds it
    // on demand.
    if (RoutineRunner* runner = owner.GetScene()->GetEngine().GetSystem<RoutineRunner>()) runner->StopAll(owner);
}

}  // namespace engine
