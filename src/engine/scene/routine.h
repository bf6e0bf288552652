#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// A procedure that waits across frames. It takes its arguments by value, and is never a capturing lambda.
///
/// Component::StartRoutine runs one; `co_await Other()` runs another as a part of this one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine can `co_await`. Every wait yields at least one frame, except a Cadence that is behind.
struct [[nodiscard]] Wait {
    enum class Kind { None, Frame, EndOfFrame, Scaled, Real, Until };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::None; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
/// Resumes after the late callbacks and the layout: this frame's when they are still to come.
Wait EndOfFrame();
Wait Seconds(float scaledSeconds);
Wait RealSeconds(float realSeconds);
Wait Until(std::function<bool()> condition);

/// Keeps a loop's rate when its beat is finer than a frame, by carrying each wait's remainder into the next.
///
///     for (Cadence cadence; firing; co_await cadence.Seconds(interval)) Shoot();
class Cadence {
public:
    Wait Seconds(float scaledSeconds);
    Wait RealSeconds(float realSeconds);

private:
    Wait Beat(Wait::Kind kind, double now, double frameLength, double seconds);

    double due = -1;
};

/// Names a started routine; true for as long as that is running.
class RoutineHandle {
public:
    explicit operator bool() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();
    /// `co_await handle.Finished()`.
    Wait Finished() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<struct RunningRoutine> running;
};
