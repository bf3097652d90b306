#pragma once

#include <functional>
#include <utility>

// What a routine can wait for with `co_await`. Every wait that suspends
// resumes in the routine runner's tick of a later frame, never in the frame
// that started it.
namespace engine {

// Resumes the routine at the next frame.
struct NextFrame {};

// Resumes the routine once this many seconds of scaled frame time have passed.
// Frozen while the time scale is 0. A zero or negative wait lasts one frame.
struct WaitForSeconds {
    explicit WaitForSeconds(double waitSeconds) : seconds(waitSeconds) {}
    double seconds;
};

// Resumes the routine once this many seconds of unscaled frame time have
// passed, whatever the time scale. A zero or negative wait lasts one frame.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double waitSeconds) : seconds(waitSeconds) {}
    double seconds;
};

// Resumes the routine at the first frame whose check finds the condition true.
// A condition that already holds when awaited lets the routine go on at once.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> waitCondition) : condition(std::move(waitCondition)) {}
    std::function<bool()> condition;
};

// Resumes the routine at the first frame whose check finds the condition false.
// A condition that is already false when awaited lets the routine go on at once.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> waitCondition) : condition(std::move(waitCondition)) {}
    std::function<bool()> condition;
};

}  // namespace engine
