/*
 * Carries one run of the game from launch to teardown. Launch prepares the engine and opens the
 * first scene, Step then runs the parts of a frame in a fixed order, Quit tells the game and
 * closes the world, and End clears up whether or not Quit came first. A quit request is only a
 * flag, which the loop that calls Step has to read.
 */
#include "engine/scene/application.h"

#include <atomic>

#include "engine/base/random.h"
#include "engine/data/content_files.h"
#include "engine/scene/application_setting.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/phase.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace {
Application* current = nullptr;
std::atomic<bool> quitRequested;
}  // namespace

bool LaunchOptions::SetSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // Text without exactly two parts, or a side that is no number, counts as 0 and fails the range
    // check: "1280" is refused, and the old size stays.
    const auto side = [&](size_t index) { return sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0; };
    constexpr int32_t Shortest = 64, Longest = 8192;
    if (std::min(side(0), side(1)) < Shortest || std::max(side(0), side(1)) > Longest) return false;
    width = side(0);
    height = side(1);
    return true;
}

Application::Application(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    if (current) throw std::logic_error("An application is running already");
    PerRunBase::ResetAll();
    current = this;
    quitRequested = false;
    try {
        Launch();
    } catch (...) {
        // A constructor that throws gets no destructor call, so without this the pointer to the
        // current application would dangle and block the next launch.
        End();
        throw;
    }
}

Application::~Application() { End(); }

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

bool Application::Exists() { return current != nullptr; }
LaunchOptions& Application::Options() { return Current().options; }
void Application::RequestQuit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }

void Application::Launch() {
    // Made first so that they end last: the other values' threads and destructors still use them.
    FrameClock::Instance();
    WholeRun();
    Random::Seed(options.seed);
    for (const auto& folder : options.contentFolders) ContentFiles::Mount(folder);
    if (options.bare) return;

    RunPhase(Phase::Prepare);
    RunPhase(Phase::Platform);
    RunPhase(Phase::Launch);
    const auto& order = ApplicationSetting("scenes").Items();
    if (options.firstScene.empty() && order.empty())
        throw std::runtime_error("application.yaml names no scene to start in");
    World::Instance().Open(options.firstScene.empty() ? order.front().AsText() : options.firstScene);
    RunPhase(Phase::FirstScene);
}

void Application::Step(double realSeconds) {
    Lifecycle& lifecycle = Lifecycle::Instance();
    if (options.stepped) WallClock::Advance(TimeSpan::FromSeconds(realSeconds));
    FrameClock::Instance().BeginFrame(realSeconds);

    // Comes four times in a frame, each ahead of another stretch of work, so that starts which
    // fall due in between need not wait for the next frame.
    lifecycle.RunStarts();
    RunPhase(Phase::Input);
    RunPhase(Phase::Services);
    FrameClock::Instance().RunDueCalls();
    World::Instance().Advance();
    lifecycle.RunStarts();
    StepPhysics();

    RunPhase(Phase::Pointer);
    lifecycle.RunStarts();
    lifecycle.RunFrame();
    DelayedCalls::Instance().RunDue();
    RoutineRunner::Instance().ResumeDue();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);

    lifecycle.RunStarts();
    lifecycle.RunLateFrame();
    RunPhase(Phase::Cameras);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Sound);
    RoutineRunner::Instance().ResumeAtEndOfFrame();
    lifecycle.Reap();
}

void Application::StepPhysics() {
    FrameClock& clock = FrameClock::Instance();
    unsimulatedSeconds += clock.delta;
    clock.inPhysicsStep = true;
    // Time left over is carried to the next frame: if the step were 0.02 s, 0.05 s would run two
    // steps and keep 0.01. The tolerance lets a sum that rounding left just short still count as a
    // whole step.
    for (; unsimulatedSeconds >= Time::PhysicsStep - FrameClock::Tolerance; unsimulatedSeconds -= Time::PhysicsStep) {
        Lifecycle::Instance().RunPhysicsStep();
        RunPhase(Phase::Physics);
    }
    clock.inPhysicsStep = false;
}

void Application::SetFocus(bool hasFocus) {
    // The new state is stored before anyone is told, so a listener that asks HasFocus gets the new
    // answer.
    if (std::exchange(focused, hasFocus) == hasFocus) return;
    Lifecycle::NotifyFocus(hasFocus);
    FocusChanged->Raise(hasFocus);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Lifecycle::NotifyPause(value);
    PauseChanged->Raise(value);
}

void Application::Quit() {
    // End sets the same flag, so a Quit during teardown does nothing.
    if (std::exchange(quitting, true)) return;
    Lifecycle::NotifyQuit();
    Quitting->Raise();
    RunPhase(Phase::Quit);
    World::Instance().Close();
}

void Application::End() {
    quitting = true;
    // Routines go before their components, so that their locals end while what they point to is still there.
    RoutineRunner::Instance() = {};
    World::Instance().Discard();
    RunPhase(Phase::Shutdown);
    PerRunBase::ResetAll();
    // Cleared last, since code that runs during the teardown may still ask for the current
    // application.
    current = nullptr;
}
