#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct Task;

/// A step routine: a coroutine that a component starts with `StartRoutine`, or that another routine awaits inline.
/// Take its parameters by value, and never make one out of a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct Task;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Every wait gives up at least the rest of its step, so no loop can spin.
class [[nodiscard]] Wait {
public:
    enum class Phase { Frame, EndOfFrame, PhysicsStep };

    explicit Wait(Phase phase, float seconds = 0, std::function<bool()> condition = {})
        : phase(phase), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    Phase phase;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Phase::Frame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Phase::EndOfFrame);
}
inline Wait PhysicsStep() {
    return Wait(Wait::Phase::PhysicsStep);
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Phase::Frame, seconds);
}
/// Tests the condition once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Phase::Frame, 0, std::move(condition));
}

/// A started routine. It reads as empty once the routine has ended, however it ended; awaiting it waits for that.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    explicit operator bool() const;
    /// Stops it and what it awaits inline. A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const {
        return Until([handle = *this] { return !handle; });
    }

private:
    std::weak_ptr<Task> task;
};
