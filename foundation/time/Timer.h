#pragma once

#include "engine/random/Random.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "foundation/ranges/FloatRange.h"
#include "foundation/time/OfflineTimerData.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/TimerData.h"

#include <optional>
#include <string>

namespace game {

// A countdown in seconds that its owner advances by hand: with the frame's
// step while the game runs, and with the seconds spent away after a pause or
// at load. It raises TimerFinished once when it runs out, and can split an
// absence into the time the countdown worked before, during and after it.
//
// The timer reads the UTC moment of every start from the clock it is given,
// and draws range lengths from the random source; both are the game's
// services, which outlive every timer. The remaining and worked seconds are
// counted in double precision and written to the saved record's float fields
// after every change, so long countdowns stepped every frame end on time.
//
// The timer keeps its own TimerData. An owner that saves the timer adopts
// its saved record with Init(record) after loading and stores GetData() back
// into its record when it saves.
class Timer {
public:
    enum class StringType { MinutesAndSeconds = 0 };

    // A timer without range mode; a range given to it draws nothing (logged).
    explicit Timer(const engine::IClock& clock);
    // A timer that can also count in range mode.
    Timer(const engine::IClock& clock, engine::IRandom& random);
    ~Timer();
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Raised once each time the countdown runs out, and by every SetFinished.
    engine::Event<> TimerFinished;

    // How much of the countdown has passed: 0 at its start, 1 at its end.
    float TimerFillAmount() const { return data_.TimerFillAmount(); }
    // Whether the countdown has run out (or was forced to end) since its
    // last start.
    bool IsTimerFinished() const { return data_.isTimerFinished; }
    // Whether the timer was started since it was made or de-initialised.
    bool IsInitialized() const { return data_.isInitialized; }
    // Seconds remaining.
    float FloatSeconds() const { return data_.timer; }
    // Length of the current countdown in seconds.
    float TargetFloatSeconds() const { return data_.timerInitValue; }
    // Whole minutes of the remaining time rounded to the second (ties to
    // even), as a clock shows it.
    int Minutes() const;
    // The seconds within the minute of that same rounded time.
    int Seconds() const;
    // The timer's state, for the owner's save.
    const TimerData& GetData() const { return data_; }

    // Starts a countdown of `seconds`. A length of 0 or below ends at the
    // next update.
    void Init(float seconds);
    // Starts a countdown of the duration's length.
    Timer& Init(TimeSpan duration);
    // Starts in range mode: every start and restart draws a length from the
    // range, both ends included.
    void Init(const FloatRange& range);
    // Adopts a saved state; the timer goes on in whatever state it holds.
    void Init(const TimerData& data);
    // Adopts a saved state when there is one, else keeps its own.
    void Init(const std::optional<TimerData>& data);

    // Restarts: with a new length when `newLength` is above 0, else the same
    // length again (no new draw in range mode).
    void Reset(float newLength = -1.0f);
    // Restarts with a new length drawn from the current range; without a
    // range the length and remaining time stay as they are.
    void ResetRange();
    // The same as Init with that range.
    void ResetRange(const FloatRange& range);

    // Advances by a step in seconds. A step ends the countdown at most once;
    // what is left of it is not carried into a restart.
    void Update(double deltaTime);
    // Advances by a step of the duration's length.
    void Update(TimeSpan deltaTime);

    // Forces the end of the countdown and raises TimerFinished, also when it
    // had finished already. Leaves -1 seconds remaining.
    void SetFinished();
    // Forgets the length and range and drops every TimerFinished subscriber.
    void DeInit();

    // Whether the timer has a length (or, in range mode, a range) to count.
    bool IsReady() const;
    // The change of the fill since the last call.
    float TimerFillAmountDelta();

    // Splits an absence of `absenceSeconds` that the owner has already
    // applied through Update. None for a timer that was never started.
    std::optional<OfflineTimerData> GetOfflineTimerData(double absenceSeconds) const;

    // The remaining time as text: "01:05" for MinutesAndSeconds; any other
    // type logs an error and gives an empty text.
    std::string ToString(StringType type) const;

private:
    void Restart(float length);
    void DrawLength();
    void StoreRemaining(double seconds);
    void StoreWork(double seconds);
    long long RoundedSeconds() const;

    const engine::IClock* clock_;
    engine::IRandom* random_;
    TimerData data_;
    // The precise values behind data_.timer and data_.fullWorkSeconds.
    double remaining_ = 0.0;
    double work_ = 0.0;
    // Set while TimerFinished is raised from Update, so that the update stops
    // if a listener destroys the timer.
    bool* destroyed_ = nullptr;
};

}  // namespace game
