#pragma once

#include "engine/core/RecycledMemory.h"
#include "engine/routine/Waits.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineRunner;

namespace routine_detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealtimeSeconds, Until, While };

// What a suspended routine waits for, as the runner checks it each frame.
struct PendingWait {
    WaitKind kind = WaitKind::None;
    double remainingSeconds = 0.0;
    std::function<bool()> condition;
};

// A time wait with an unusable duration (NaN) is logged and lasts one frame.
double CheckedWaitSeconds(double seconds, const char* waitName);
// Logs a condition wait that was given no condition.
void ReportMissingCondition(const char* waitName);

}  // namespace routine_detail

// A routine: a function that runs across frames, written as a C++20 coroutine
// returning `Routine` that awaits NextFrame, WaitForSeconds,
// WaitForSecondsRealtime, WaitUntil, WaitWhile or another Routine (which runs
// nested; the caller goes on when it finishes). Nothing runs until the routine
// is started with StartRoutine; then its body runs at once up to its first
// wait. A routine that is never started is simply dropped.
//
// Coroutine lambdas keep their captures in the lambda object, which must
// outlive the routine; prefer member functions or functions whose parameters
// are taken by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        routine_detail::PendingWait wait;
        // The frame in which the routine last suspended; the runner resumes it only in a later frame.
        std::int64_t suspendedInFrame = 0;
        // The routine awaiting this one, if it runs nested.
        CoroutineHandle parent;
        // The nested routine this one awaits; owned by this frame.
        CoroutineHandle child;
        std::exception_ptr error;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        // Frames are recycled blocks: a routine started every few seconds
        // costs no allocation once the first has ended.
        static void* operator new(std::size_t size) { return AllocateRecycled(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FreeRecycled(frame, size); }
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        // A nested routine hands control back to the routine that awaited it.
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoroutineHandle finished) noexcept {
                if (CoroutineHandle parentHandle = finished.promise().parent) return parentHandle;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            routine_detail::PendingWait wait;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(CoroutineHandle waiting) { waiting.promise().wait = std::move(wait); }
            void await_resume() const noexcept {}
        };

        struct NestedAwaiter {
            CoroutineHandle nested;
            CoroutineHandle waiting;
            bool adopted = false;

            explicit NestedAwaiter(CoroutineHandle routine) : nested(routine) {}
            NestedAwaiter(NestedAwaiter&& other) noexcept
                : nested(std::exchange(other.nested, {})), waiting(other.waiting), adopted(other.adopted) {}
            NestedAwaiter(const NestedAwaiter&) = delete;
            NestedAwaiter& operator=(const NestedAwaiter&) = delete;
            NestedAwaiter& operator=(NestedAwaiter&&) = delete;
            ~NestedAwaiter() {
                if (nested && !adopted) nested.destroy();
            }

            bool await_ready() const noexcept { return !nested; }
            std::coroutine_handle<> await_suspend(CoroutineHandle caller) noexcept {
                waiting = caller;
                adopted = true;
                caller.promise().child = nested;
                nested.promise().parent = caller;
                return nested;
            }
            void await_resume() {
                if (!nested) return;
                std::exception_ptr failure = nested.promise().error;
                waiting.promise().child = {};
                nested.destroy();
                nested = {};
                if (failure) std::rethrow_exception(failure);
            }
        };

        WaitAwaiter await_transform(NextFrame) { return {{routine_detail::WaitKind::NextFrame, 0.0, {}}, false}; }
        WaitAwaiter await_transform(WaitForSeconds w) {
            return {{routine_detail::WaitKind::ScaledSeconds,
                     routine_detail::CheckedWaitSeconds(w.seconds, "WaitForSeconds"), {}},
                    false};
        }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {{routine_detail::WaitKind::RealtimeSeconds,
                     routine_detail::CheckedWaitSeconds(w.seconds, "WaitForSecondsRealtime"), {}},
                    false};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            if (!w.condition) {
                routine_detail::ReportMissingCondition("WaitUntil");
                return {{}, true};
            }
            const bool holds = w.condition();
            return {{routine_detail::WaitKind::Until, 0.0, std::move(w.condition)}, holds};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            if (!w.condition) {
                routine_detail::ReportMissingCondition("WaitWhile");
                return {{}, true};
            }
            const bool holds = w.condition();
            return {{routine_detail::WaitKind::While, 0.0, std::move(w.condition)}, !holds};
        }
        NestedAwaiter await_transform(Routine&& nested) { return NestedAwaiter(nested.Release()); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True when this holds a routine (one that was not moved away).
    bool Valid() const { return static_cast<bool>(handle_); }
    // True once the routine ran to its end.
    bool Done() const { return handle_ && handle_.done(); }

private:
    friend class RoutineRunner;

    explicit Routine(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle Release() { return std::exchange(handle_, {}); }
    CoroutineHandle Get() const { return handle_; }
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    CoroutineHandle handle_;
};

}  // namespace engine
