/*
 * Pins down when waits, timers, delayed calls and event handlers run, counted in frames. The
 * fixture loads one probe, and its routines append to a shared trace or count beats, so a test
 * starts something, steps the frames and compares the trace. Time can be scaled or stopped, which
 * separates what follows game time from what follows the clock.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace {
class TimingTest : public EngineTest {
protected:
    TimingTest() {
        LoadScene("[{name: A, Probe: }]");
        probe = On<Probe>("A");
    }

    // The parameters are taken by value because a coroutine keeps its own copies across a wait;
    // references could outlive the caller's strings.
    Routine Around(::Wait wait, std::string before, std::string after) {
        trace += before;
        co_await wait;
        trace += after;
    }

    Routine Beat(float interval) {
        // The cadence lives outside the single wait and so carries what is left of an interval
        // from beat to beat. The first beat comes before any wait.
        for (Cadence cadence;; co_await cadence.Seconds(interval)) ++beats;
    }

    Routine StopItself() {
        co_await NextFrame();
        // Stop does not cut the routine off here. It runs on to its next wait and does not come
        // back from that one.
        handle.Stop();
        probe->StartRoutine(Around(NextFrame(), "successor ", "resumed"));
        trace += "ran-on ";
        co_await NextFrame();
        trace += "never";
    }

    Routine Throw() {
        // The inner routine has to finish first, so "back " is in the trace before the exception.
        co_await Around(NextFrame(), "inner ", "back ");
        throw std::runtime_error("broken");
    }

    Ref<Probe> probe;
    RoutineHandle handle;
    std::string trace;
    int32_t beats = 0;
};

TEST_F(TimingTest, EachWaitTakesItsNumberOfFrames) {
    constexpr int32_t Never = 100;
    // The wait, the time scale and the frames expected. Zero, negative and NaN seconds still take
    // one frame. A tenth of a second is 6 frames at full speed and 12 at half; with time stopped
    // it does not end, unless it counts real seconds.
    const std::tuple<::Wait, float, int32_t> cases[] = {
        {NextFrame(), 0, 1},       {Seconds(0), 0, 1},        {Seconds(-1), 1, 1},
        {Seconds(NAN), 1, 1},      {Seconds(0.1f), 1, 6},     {Seconds(0.1f), 0.5f, 12},
        {Seconds(0.1f), 0, Never}, {RealSeconds(0.1f), 0, 6}, {Until([] { return true; }), 0, 1},
        {EndOfFrame(), 0, 1},
    };
    for (const auto& [wait, scale, expectedFrames] : cases) {
        Time::SetScale(scale);
        handle = probe->StartRoutine(Around(wait, "", ""));
        int32_t frames = 0;
        // The handle turns false when its routine ends, and the limit stops the loop for a wait
        // that does not.
        for (; handle && frames < Never; ++frames) Step();
        EXPECT_EQ(frames, expectedFrames) << NameOf(wait.kind) << " " << wait.seconds << " at scale " << scale;
    }
}

TEST_F(TimingTest, RoutinesRunAtOnceAndResumeInStartOrderButNotInTheFrameTheyStarted) {
    (*Probe::reactions)["A.frame"] = [this](Probe& self) {
        if (!trace.empty()) return;
        // A hundredth of a second is shorter than a frame, so both routines are due in the next
        // one and their starting order decides.
        self.StartRoutine(Around(Seconds(0.01f), "1", "3"));
        self.StartRoutine(Around(NextFrame(), "2", "4"));
    };
    Step();
    EXPECT_EQ(trace, "12");
    Step();
    EXPECT_EQ(trace, "1234");
}

TEST_F(TimingTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    handle = probe->StartRoutine(StopItself());
    Step(4);
    EXPECT_EQ(trace, "successor ran-on resumed");
}

TEST_F(TimingTest, ARoutineThatThrowsIsReportedAndEnds) {
    handle = probe->StartRoutine(Throw());
    Step();
    EXPECT_EQ(trace, "inner back ");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(TakeError("a routine of Probe on A: broken"));
}

TEST_F(TimingTest, WhatSurvivesDisablingDeactivationAndDestruction) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { probe->SetEnabled(false); }, "timer call routine "},
        {[&] { probe->Node()->SetActive(false); }, "timer call "},
        {[&] { probe->Node()->Destroy(); }, ""},
    };
    // The cases share one probe and go from mild to final, so destruction has to come last. Ten
    // frames are enough to pass the tenth of a second.
    for (const auto& [act, expected] : cases) {
        trace.clear();
        probe->StartRoutine(Around(Seconds(0.1f), "", "routine "));
        probe->CallAfter(0.1f, [&] { trace += "call "; });
        StartTimer(probe, 0.1, [&] { trace += "timer "; });
        act();
        Step(10);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(TimingTest, ARoutineIsRefusedOnAnInactiveNode) {
    probe->Node()->SetActive(false);
    EXPECT_FALSE(probe->StartRoutine(Around(NextFrame(), "ran", "")));
    // Making the routine does not run its body; starting it does, so a refused one leaves no
    // trace.
    EXPECT_EQ(trace, "");
}

TEST_F(TimingTest, ACadenceKeepsItsRateAtAnyFrameRateAndOwesNothingForAPause) {
    for (const int32_t rate : {30, 60, 144}) {
        framesPerSecond = rate;
        beats = 0;
        // At 80 beats a second, two running seconds give 160 and the first beat one more. The
        // stopped second adds none, and at 30 frames a second several beats fall within one frame.
        handle = probe->StartRoutine(Beat(0.0125f));
        Wait(1);
        Time::SetScale(0);
        Wait(1);
        Time::SetScale(1);
        Wait(1);
        handle.Stop();
        EXPECT_NEAR(beats, 161, 1) << rate;
    }
}

TEST_F(TimingTest, DelayedCallsWaitForTheCallerAreCancelledByNameAndNeverSpin) {
    Time::SetScale(0);
    probe->CallAfter(0, [&] { trace += "soon "; });
    probe->CallAfter(
        0, [&] { trace += "cancelled "; }, "Named");
    CallNextFrame(probe, [&] { trace += "answer "; });
    probe->CancelCall("Named");
    EXPECT_EQ(trace, "");
    Step();
    // A delay of zero still waits for the next frame, even with time stopped, and does not run
    // inside CallAfter.
    EXPECT_EQ(trace, "answer soon ");

    Time::SetScale(1);
    probe->CallEvery(0, 0, [&] { ++beats; });
    Step(5);
    probe->CancelAllCalls();
    Step(5);
    // An interval of zero means once a frame: five beats in five frames, and none after the
    // cancelling.
    EXPECT_EQ(beats, 5);
}

TEST_F(TimingTest, ALongFrameIsClampedForTheGameButNotForWallClockTimers) {
    StartTimer(WholeRun(), 4, [&] { trace += "timer"; });
    // The game sees this frame cut to its longest length, but the timer counts all 5 seconds and
    // passes its 4.
    Application::Current().Step(5);
    EXPECT_EQ(Time::Delta(), Time::LongestFrame);
    EXPECT_EQ(trace, "timer");
}

TEST_F(TimingTest, HandlersMayChangeTheListOrEndTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<int32_t>>();
    event->Subscribe(probe, [&](int32_t number) {
        trace += fmt::format("first{} ", number);
        event->Unsubscribe(probe, "Second");
        event->Subscribe(probe, [&] { trace += "late "; });
    });
    event->Subscribe(
        probe, [&] { trace += "second "; }, "Second");
    event->Subscribe(probe, [&] { event.reset(); });
    event->Subscribe(probe, [&] { trace += "last"; });
    event->Raise(1);
    // Second is removed before its turn, "late" joined too late for this raise, and the last
    // handler still runs although the one before it destroyed the event.
    EXPECT_EQ(trace, "first1 last");
}

TEST_F(TimingTest, WiredAndAddedListenersAreSeparateLists) {
    LoadScene(R"yaml(
- {name: A, Probe: {onSignal: [Probe.Note, "B:Probe.Note(constant)", "B:SetActive(false)"]}}
- {name: B, Probe: })yaml");
    Binding<std::string>& signal = On<Probe>("A")->onSignal;
    signal.Subscribe(WholeRun(), [] { Probe::journal->push_back("added"); });
    Probe::TakeJournal();
    signal.Raise("passed");
    // The wired listeners run first, in the order written. The second passes its own constant in
    // place of the raised value.
    EXPECT_EQ(Probe::TakeJournal(), "A.passed B.constant B.disable added");
    // Muting silences the wired list alone, just as UnsubscribeAll below empties the added one
    // alone.
    signal.SetMuted(true);
    signal.Raise("passed");
    EXPECT_EQ(Probe::TakeJournal(), "added");
    signal.SetMuted(false);
    signal.UnsubscribeAll();
    signal.Raise("again");
    // B is already inactive, so its third wire changes nothing, yet its Note still works.
    EXPECT_EQ(Probe::TakeJournal(), "A.again B.constant");
}
}  // namespace
