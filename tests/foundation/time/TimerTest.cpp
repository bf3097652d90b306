/*
 * Drives a Timer by hand: elapsed time comes from the steps given to Update, and the clock
 * supplies the start stamp. Init sets a length, a range or a saved record, Update counts down and
 * raises TimerFinished, and Reset starts over. The fixture shares one clock, one scripted random
 * and one counter of finish events among these steps. The tests also cover the split of an
 * absence, the saved form of the record and listeners that destroy the timer.
 */
#include "foundation/time/Timer.h"

#include "engine/json/Serialize.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace game {
namespace {

class TimerTest : public ::testing::Test {
protected:
    // Counts the finish events of a timer while it lives.
    engine::Connection CountFinishes(Timer& timer) {
        return timer.TimerFinished.Subscribe([this] { ++finishes; });
    }

    engine::ManualClock clock;
    engine::ScriptedRandom random;
    int finishes = 0;
};

TEST_F(TimerTest, NewTimerIsFinishedAndNotStarted) {
    Timer timer(clock);
    EXPECT_TRUE(timer.IsTimerFinished());
    EXPECT_FALSE(timer.IsInitialized());
    EXPECT_FALSE(timer.IsReady());
    EXPECT_EQ(timer.FloatSeconds(), 0.0f);
    // A length of -1 means that none has been set; DeInit goes back to it.
    EXPECT_EQ(timer.TargetFloatSeconds(), -1.0f);
    EXPECT_EQ(timer.TimerFillAmount(), 1.0f);
    EXPECT_FALSE(timer.GetOfflineTimerData(10.0).has_value());
}

TEST_F(TimerTest, CountsDownAndFinishesOnce) {
    Timer timer(clock);
    engine::Connection counted = CountFinishes(timer);
    timer.Init(10);
    EXPECT_EQ(timer.GetData().startTimestamp, clock.UtcNowTicks());
    EXPECT_TRUE(timer.IsInitialized());
    EXPECT_FALSE(timer.IsTimerFinished());

    // Steps of 4 s take 10 down to 6, then 2, then 0: the last step is cut at zero and does not
    // leave -2.
    const float remaining[] = {6, 2, 0};
    for (float expected : remaining) {
        timer.Update(4.0);
        EXPECT_EQ(timer.FloatSeconds(), expected);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer.IsTimerFinished());
    // The work total counts whole steps, so it includes the 2 s past the end and keeps growing
    // after the finish.
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 12.0f);

    timer.Update(4.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 16.0f);
}

TEST_F(TimerTest, ZeroLengthEndsAtTheNextUpdate) {
    Timer timer(clock);
    engine::Connection counted = CountFinishes(timer);
    timer.Init(0);
    EXPECT_FALSE(timer.IsReady());
    // A step of no time is enough, because the end is tested on each update and not only when time
    // has passed.
    timer.Update(0.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(timer.TimerFillAmount(), 1.0f);
}

TEST_F(TimerTest, NegativeOrNonFiniteStepsCountAsNoTime) {
    Timer timer(clock);
    timer.Init(10);
    timer.Update(7.0);

    engine::log::Capture capture;
    // A negative step is dropped without a log entry, whereas NaN and infinity below are dropped
    // with one error each.
    timer.Update(-5.0);
    EXPECT_EQ(timer.FloatSeconds(), 3.0f);
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 7.0f);
    EXPECT_TRUE(capture.Errors().empty());

    timer.Update(std::nan(""));
    timer.Update(HUGE_VAL);
    EXPECT_EQ(timer.FloatSeconds(), 3.0f);
    EXPECT_EQ(capture.Errors().size(), 2u);
}

TEST_F(TimerTest, SetFinishedAlwaysRaises) {
    Timer timer(clock);
    engine::Connection counted = CountFinishes(timer);
    timer.Init(10);
    timer.SetFinished();
    EXPECT_EQ(timer.FloatSeconds(), -1.0f);
    // The fill is one minus remaining over length: 1 - (-1 / 10) = 1.1. A forced end therefore
    // goes past a full bar, while the text form stops at "00:00".
    EXPECT_FLOAT_EQ(timer.TimerFillAmount(), 1.1f);
    EXPECT_TRUE(timer.IsTimerFinished());
    EXPECT_EQ(timer.ToString(Timer::StringType::MinutesAndSeconds), "00:00");
    // Raises again although the timer has already finished; Update, in contrast, does not repeat
    // the event.
    timer.SetFinished();
    EXPECT_EQ(finishes, 2);
    // A forced end is not undone by updates.
    timer.Update(1.0);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TimerTest, ResetRestartsTheSameOrANewLength) {
    Timer timer(clock);
    timer.Init(10);
    timer.Update(12.0);
    // Moves the clock so that the stamp written by Reset differs from the one written by Init.
    clock.Advance(5.0);

    timer.Reset();
    EXPECT_FALSE(timer.IsTimerFinished());
    EXPECT_EQ(timer.FloatSeconds(), 10.0f);
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 0.0f);
    EXPECT_EQ(timer.GetData().startTimestamp, clock.UtcNowTicks());

    timer.Update(4.0);
    // Giving a length replaces the target as well; without one, Reset reuses the target already
    // set.
    timer.Reset(30);
    EXPECT_EQ(timer.TargetFloatSeconds(), 30.0f);
    EXPECT_EQ(timer.FloatSeconds(), 30.0f);
    EXPECT_EQ(timer.TimerFillAmount(), 0.0f);
}

struct ClockText {
    float remaining;
    int minutes;
    int seconds;
    const char* text;
};

TEST_F(TimerTest, MinutesAndSecondsComeFromOneRoundedTotal) {
    // The seconds are rounded first and then divided: 119.7 becomes 120, which is 2 minutes and 0
    // seconds. Minutes do not roll over into hours, so 6000 s reads "100:00".
    const ClockText cases[] = {
        {125.5f, 2, 6, "02:06"},  // ties go to the even second
        {124.5f, 2, 4, "02:04"},
        {119.7f, 2, 0, "02:00"},  // never "01:60"
        {59.5f, 1, 0, "01:00"},
        {65.0f, 1, 5, "01:05"},
        {0.5f, 0, 0, "00:00"},
        {6000.0f, 100, 0, "100:00"},
    };
    for (const ClockText& c : cases) {
        SCOPED_TRACE(c.remaining);
        Timer timer(clock);
        timer.Init(c.remaining);
        EXPECT_EQ(timer.Minutes(), c.minutes);
        EXPECT_EQ(timer.Seconds(), c.seconds);
        EXPECT_EQ(timer.ToString(Timer::StringType::MinutesAndSeconds), c.text);
    }
}

TEST_F(TimerTest, UnknownTextFormIsLogged) {
    Timer timer(clock);
    timer.Init(65);
    engine::log::Capture capture;
    // The text is empty and the log names the raw value.
    EXPECT_EQ(timer.ToString(static_cast<Timer::StringType>(3)), "");
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Incorrect value for string representation: 3"));
}

// The absence is the input; the other fields are the expected split and the number of finish
// events.
struct AbsenceCase {
    double absence;
    float preOfflineTime;
    float offlineWorkTime;
    float secondsRemaining;
    float currentTime;
    int finishes;
};

TEST_F(TimerTest, SplitsAnAbsenceOverTheCountdown) {
    // A 100 s countdown that had worked 30 s when the player left.
    const AbsenceCase cases[] = {
        {50, 30, 50, 20, 80, 0},
        {200, 30, 70, 0, 100, 1},
        {-10, 30, 0, 70, 30, 0},  // a clock set back: no absence at all
        {0, 30, 0, 70, 30, 0},
    };
    for (const AbsenceCase& c : cases) {
        SCOPED_TRACE(c.absence);
        Timer timer(clock);
        // The counter belongs to the fixture and would otherwise carry over from the row before.
        finishes = 0;
        engine::Connection counted = CountFinishes(timer);
        timer.Init(100);
        timer.Update(30.0);
        // The absence is stepped first, because the split counts back from the work total. For 50
        // s the total is 80, so 30 came before and 20 remain. For 200 s the total is 230: again 30
        // came before, but only 70 of the absence fit into the countdown.
        timer.Update(c.absence);

        const std::optional<OfflineTimerData> split = timer.GetOfflineTimerData(c.absence);
        ASSERT_TRUE(split.has_value());
        EXPECT_FLOAT_EQ(split->preOfflineTime, c.preOfflineTime);
        EXPECT_FLOAT_EQ(split->offlineWorkTime, c.offlineWorkTime);
        EXPECT_FLOAT_EQ(split->secondsRemaining, c.secondsRemaining);
        EXPECT_FLOAT_EQ(split->currentTime, c.currentTime);
        EXPECT_EQ(finishes, c.finishes);
    }
}

TEST_F(TimerTest, SplitOfAnAbsenceLongerThanTheWorkSinceTheStart) {
    // Restarted 20 s ago, away for 50 s: the countdown ran only 20 s of it.
    Timer timer(clock);
    timer.Init(100);
    timer.Update(20.0);
    const std::optional<OfflineTimerData> split = timer.GetOfflineTimerData(50.0);
    ASSERT_TRUE(split.has_value());
    // 20 s of work less 50 s of absence would be negative, so the time before the absence is held
    // at zero.
    EXPECT_FLOAT_EQ(split->preOfflineTime, 0.0f);
    EXPECT_FLOAT_EQ(split->offlineWorkTime, 50.0f);
    EXPECT_FLOAT_EQ(split->secondsRemaining, 80.0f);
}

TEST_F(TimerTest, DayLongCountdownSteppedEveryFrameEndsOnTime) {
    constexpr long kFramesInDay = 24L * 60 * 60 * 60;
    constexpr double kFrame = 1.0 / 60.0;
    Timer timer(clock);
    engine::Connection counted = CountFinishes(timer);
    timer.Init(24 * 60 * 60);

    // Stops one frame short of the day, so exactly one frame must remain. Steps summed in a float
    // would drift: near 86400 neighbouring floats are 1/128 s apart, about half a frame.
    for (long frame = 1; frame < kFramesInDay; ++frame) timer.Update(kFrame);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(timer.FloatSeconds(), kFrame, 1e-4);
    timer.Update(kFrame);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(timer.GetData().fullWorkSeconds, 86400.0f, 0.01f);
}

TEST_F(TimerTest, AdoptedRecordGoesOnWhereItStood) {
    Timer saved(clock);
    saved.Init(100);
    saved.Update(99.75);
    const TimerData record = saved.GetData();

    Timer loaded(clock);
    engine::Connection counted = CountFinishes(loaded);
    loaded.Init(record);
    // Adopting a record does not restart it: of the 100 s, 99.75 are already used.
    EXPECT_EQ(loaded.FloatSeconds(), 0.25f);
    // Leaves 0.05 s, so the finish may come only with the next step.
    loaded.Update(0.2);
    EXPECT_EQ(finishes, 0);
    loaded.Update(0.05);
    EXPECT_EQ(finishes, 1);

    // No record keeps the timer's own.
    loaded.Init(std::optional<TimerData>());
    EXPECT_TRUE(loaded.IsTimerFinished());
    EXPECT_EQ(loaded.TargetFloatSeconds(), 100.0f);
}

TEST_F(TimerTest, AutoResetRestartsWithoutCarryingTheRest) {
    TimerData record;
    record.autoReset = true;
    Timer timer(clock);
    // The record brings in autoReset, and the Init(10) after it sets the length without clearing
    // that flag.
    timer.Init(record);
    timer.Init(10);
    engine::Connection counted = CountFinishes(timer);

    // 25 s would cover two runs of 10, but the event comes once and the new run starts at the full
    // 10.
    timer.Update(25.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.IsTimerFinished());
    EXPECT_EQ(timer.FloatSeconds(), 10.0f);
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 0.0f);
}

TEST_F(TimerTest, RangeModeDrawsOnEveryStartButNotOnReset) {
    TimerData record;
    record.autoReset = true;
    Timer timer(clock, random);
    timer.Init(record);
    // One value for Init and one for the automatic restart. The script is then empty, so the later
    // Reset has nothing to draw from and must keep 9.5.
    random.PushFloats({7.0f, 9.5f});

    timer.Init(FloatRange(5.0f, 10.0f));
    EXPECT_TRUE(timer.IsReady());
    EXPECT_TRUE(timer.GetData().useRange);
    EXPECT_EQ(timer.TargetFloatSeconds(), 7.0f);
    EXPECT_EQ(timer.FloatSeconds(), 7.0f);

    timer.Update(7.0);  // auto-reset draws again
    EXPECT_EQ(timer.TargetFloatSeconds(), 9.5f);
    EXPECT_TRUE(random.Exhausted());

    timer.Update(1.0);
    timer.Reset();  // the same length, no draw
    EXPECT_EQ(timer.FloatSeconds(), 9.5f);
}

TEST_F(TimerTest, RangeWithoutRandomSourceIsLoggedAndUsesItsMinimum) {
    // Built without a random, so the range cannot be drawn from and its lower end, 5, is used.
    Timer timer(clock);
    engine::log::Capture capture;
    timer.Init(FloatRange(5.0f, 10.0f));
    EXPECT_EQ(timer.TargetFloatSeconds(), 5.0f);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(TimerTest, ResetRangeWithoutARangeKeepsTheLength) {
    Timer timer(clock);
    timer.Init(10);
    timer.Update(4.0);
    // With no range set, the countdown stays at 6, yet the work total is cleared all the same.
    timer.ResetRange();
    EXPECT_EQ(timer.FloatSeconds(), 6.0f);
    EXPECT_EQ(timer.GetData().fullWorkSeconds, 0.0f);
}

TEST_F(TimerTest, DeInitForgetsTheLengthAndTheListeners) {
    Timer timer(clock, random);
    random.PushFloat(8.0f);
    engine::Connection counted = CountFinishes(timer);
    timer.Init(FloatRange(5.0f, 10.0f));
    timer.Update(3.0);

    timer.DeInit();
    EXPECT_FALSE(counted.Connected());
    EXPECT_FALSE(timer.IsInitialized());
    EXPECT_FALSE(timer.IsReady());
    EXPECT_EQ(timer.TargetFloatSeconds(), -1.0f);
    EXPECT_FALSE(timer.GetData().timerInitRange.has_value());
    // The remaining time is left as it was, 8 - 3 = 5, and the timer does not count as finished.
    EXPECT_EQ(timer.FloatSeconds(), 5.0f);
    EXPECT_FALSE(timer.IsTimerFinished());
    EXPECT_FALSE(timer.GetOfflineTimerData(1.0).has_value());
    // SetFinished raises its event each time, so a count of 0 shows that DeInit dropped the
    // listener.
    timer.SetFinished();
    EXPECT_EQ(finishes, 0);
}

TEST_F(TimerTest, FillDeltaReportsTheChangeSinceTheLastCall) {
    Timer timer(clock);
    timer.Init(10);
    timer.Update(2.5);
    EXPECT_FLOAT_EQ(timer.TimerFillAmountDelta(), 0.25f);
    timer.Update(5.0);
    // Each call remembers the fill it saw: 0.75 now less 0.25 from the call before gives 0.5, and
    // asking again without an update gives 0.
    EXPECT_FLOAT_EQ(timer.TimerFillAmountDelta(), 0.5f);
    EXPECT_FLOAT_EQ(timer.TimerFillAmountDelta(), 0.0f);
}

TEST_F(TimerTest, DurationFormsUseTheTotalSeconds) {
    Timer timer(clock);
    // Init returns the timer, so calls can be chained. The length is the span's total of 90 s, not
    // its seconds part, which would be 30.
    timer.Init(TimeSpan(90 * engine::TicksPerSecond)).Update(SpanFromSeconds(0.5));
    EXPECT_EQ(timer.TargetFloatSeconds(), 90.0f);
    EXPECT_EQ(timer.FloatSeconds(), 89.5f);
}

TEST_F(TimerTest, AListenerMayDestroyItsTimer) {
    std::optional<Timer> timer(std::in_place, clock);
    TimerData record;
    // With auto-reset on, the timer has a restart to do after raising the event. It must notice
    // that the listener destroyed it and touch no member after that.
    record.autoReset = true;
    timer->Init(record);
    timer->Init(1);
    engine::Connection destroying = timer->TimerFinished.Subscribe([&] { timer.reset(); });
    timer->Update(2.0);
    EXPECT_FALSE(timer.has_value());
}

TEST_F(TimerTest, SavedFieldsKeepTheirNamesAndOrder) {
    Timer timer(clock, random);
    // The whole text is compared, so renaming, moving or adding a field fails here. Saved records
    // depend on those names.
    EXPECT_EQ(engine::json::Serialize(timer.GetData(), false),
              R"({"autoReset":false,"isTimerFinished":true,"useRange":false,"timerInitValue":-1.0,"timer":0.0,)"
              R"("previousFillAmount":0.0,"timerInitRange":null,"startTimestamp":0,"fullWorkSeconds":0.0,)"
              R"("isInitialized":false})");

    random.PushFloat(7.5f);
    timer.Init(FloatRange(5.0f, 10.0f));
    timer.Update(0.1);
    const std::optional<TimerData> read =
        engine::json::Deserialize<TimerData>(engine::json::Serialize(timer.GetData()));
    ASSERT_TRUE(read.has_value());
    // Compared with the source timer rather than a literal, because 7.5 - 0.1 has no exact binary
    // value.
    EXPECT_EQ(read->timer, timer.GetData().timer);
    EXPECT_EQ(read->fullWorkSeconds, 0.1f);
    EXPECT_EQ(read->startTimestamp, clock.UtcNowTicks());
    ASSERT_TRUE(read->timerInitRange.has_value());
    EXPECT_EQ(*read->timerInitRange, FloatRange(5.0f, 10.0f));
}

}  // namespace
}  // namespace game
