#pragma once

#include "engine/scene/component.h"

/// A started routine and the wait that it stands at.
struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> waiting;
    Wait wait;
    double due = 0;
    int64_t waitFrame = 0;
    bool ended = false;
};

/// Resumes routines in the order that they were started.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have ended; never called while one runs.
    void Sweep();

    /// Parks the routine that is running.
    void Suspend(Wait wait, std::coroutine_handle<> waiting);

private:
    static bool IsDue(RunningRoutine& running);
    void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};
