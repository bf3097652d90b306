#pragma once

#include "engine/core/System.h"
#include "engine/routine/Routine.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Object;

namespace routine_detail {
struct RunningRoutine;
}

// Refers to a started routine; stays safe to use after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<routine_detail::RunningRoutine> state) : state_(std::move(state)) {}
    std::weak_ptr<routine_detail::RunningRoutine> state_;
};

// Runs the routines of one engine. Each routine belongs to an owner object:
// it stops (its coroutine frame is destroyed and never resumed) when the owner
// is destroyed or stops being active, even if it becomes active again. Waiting
// routines are checked and resumed in Tick, after the objects' updates. A
// routine that throws is logged as an error and stopped.
class RoutineRunner : public ISystem {
public:
    RoutineRunner() = default;
    ~RoutineRunner() override;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Starts a routine on an owner: its body runs at once up to its first wait.
    // An inactive or destroyed owner, or one outside any scene, starts nothing
    // (a warning is logged) and gets an empty handle.
    RoutineHandle Start(Object& owner, Routine routine);
    // Stops one routine. A routine that stops itself runs on to its next wait.
    static void Stop(const RoutineHandle& handle);
    // Stops every routine of an owner.
    void StopAll(const Object& owner);
    // The number of routines that are still running.
    std::size_t RunningCount() const;

    // Resumes the routines whose waits are over.
    void Tick(const FrameTime& time) override;

private:
    using Entry = routine_detail::RunningRoutine;

    void Resume(Entry& entry, std::int64_t frame);
    void AfterRun(Entry& entry, std::int64_t frame);
    static void Finish(Entry& entry);
    void Prune();

    std::vector<std::shared_ptr<Entry>> routines_;
};

// Starts a routine on an owner with the runner of the owner's engine.
RoutineHandle StartRoutine(Object& owner, Routine routine);
// Stops a routine; an empty or finished handle is ignored.
void StopRoutine(const RoutineHandle& handle);
// Stops every routine of the owner.
void StopAllRoutines(Object& owner);

}  // namespace engine
