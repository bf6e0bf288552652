#pragma once

#include "engine/base/macros.h"

/// The moments at which the engine's systems and the platform's services run.
enum class Phase {
    // At launch.
    Prepare,     ///< Programs set up what lies around the game, such as the local backend.
    Platform,    ///< Services open their files and devices.
    Launch,      ///< Game code that runs before any scene.
    FirstScene,  ///< After the first scene's creation callbacks.

    // Each frame, in this order.
    Input,
    Services,  ///< Answers from outside arrive. Next-frame calls, timers, scene loads and starts follow.
    Physics,   ///< Once per fixed step, after OnPhysicsStep.
    Pointer,   ///< Interface events. OnFrame, delayed calls and routines follow.
    Navigation,
    Animation,  ///< OnLateFrame follows.
    Cameras,
    Layout,
    Sound,  ///< End-of-frame routines and destruction follow. Drawing is up to whoever steps the application.

    // At the end.
    Quit,      ///< After OnQuit, before anything is destroyed: the moment for a bounded flush. A kill skips it.
    Shutdown,  ///< After the scenes are gone, before PerRun values end.
};

bool AddPhaseHook(Phase phase, int order, const char* file, void (*hook)());
void RunPhase(Phase phase);

/// Defines a function that runs in a phase; an optional second argument orders it there, lower first.
///
///     ON_PHASE(Animation) { tweens->Advance(); }
#define ON_PHASE(phase, ...)                                                                        \
    static void NAME_FOR_LINE(PhaseHook)();                                                         \
    [[maybe_unused]] static const bool NAME_FOR_LINE(hooked) =                                      \
        ::AddPhaseHook(::Phase::phase, int{__VA_ARGS__}, __FILE_NAME__, &NAME_FOR_LINE(PhaseHook)); \
    static void NAME_FOR_LINE(PhaseHook)()
