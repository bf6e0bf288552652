/*
 * Resumes started routines when their waits are over. Start runs one up to its first wait, Suspend
 * records that wait on the current routine, and the two resume passes check it. Ended routines are
 * only flagged, and Sweep removes them outside the loops.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/fault.h"
#include "engine/scene/frame_clock.h"

static PerRun<RoutineRunner> runner;

RoutineRunner& RoutineRunner::Instance() { return *runner; }

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const Routine::Frame first = routine.frame;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{&owner, std::move(routine), first});
    routines.push_back(running);

    RoutineHandle handle;
    handle.running = running;
    std::erase_if(owner.life.routines, std::logical_not());
    owner.life.routines.push_back(handle);
    Resume(*running);
    return handle;
}

void RoutineRunner::Suspend(Wait wait, std::coroutine_handle<> waiting) {
    const FrameClock& clock = FrameClock::Instance();
    // The tolerance keeps a rounding error from costing a whole frame.
    current->due = (wait.kind == Wait::Kind::Real ? clock.realNow : clock.now) + wait.seconds - FrameClock::Tolerance;
    current->wait = std::move(wait);
    current->waiting = waiting;
    current->waitFrame = clock.frame;
}

bool RoutineRunner::IsDue(RunningRoutine& running) {
    const FrameClock& clock = FrameClock::Instance();
    // The frame check makes each wait last into another frame.
    if (running.ended || running.waitFrame == clock.frame) return false;
    switch (running.wait.kind) {
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Scaled: return !(clock.now < running.due);
        case Wait::Kind::Real: return !(clock.realNow < running.due);
        // The condition may stop its own routine, so `ended` is read again.
        case Wait::Kind::Until: try { return running.wait.condition() && !running.ended;
            } catch (const std::exception& error) {
                running.ended = true;
                ReportFault(running.owner, "a routine's condition", error);
                return false;
            }
        default: return true;
    }
}

void RoutineRunner::Resume(RunningRoutine& running) {
    // A routine can start another while it runs, so the interrupted one is put back afterwards.
    RunningRoutine* const interrupted = std::exchange(current, &running);
    running.waiting.resume();
    current = interrupted;
    // `waiting` may be a nested routine; only the outermost frame tells whether all is done.
    if (!running.routine.frame.done()) return;
    running.ended = true;
    // Rethrows an exception that the routine left behind, inside the guard.
    Guarded(running.owner, "a routine", [&] { running.routine.await_resume(); });
}

void RoutineRunner::ResumeDue() {
    // Routines started during the pass lie beyond count, and indexes survive the growth of the
    // vector.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (IsDue(*routines[i])) Resume(*routines[i]);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // No frame check here, so a wait begun earlier in this frame ends in it.
        if (!routines[i]->ended && routines[i]->wait.kind == Wait::Kind::EndOfFrame) Resume(*routines[i]);
    }
    Sweep();
}

void RoutineRunner::Sweep() {
    std::erase_if(routines, [](const auto& running) { return running->ended; });
}
