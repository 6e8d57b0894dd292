/*
 * Runs started coroutines as tasks, each with a stack of routines that await one another. Start
 * runs a task to its first wait; later, Resume picks the tasks that wait for its phase, and Run
 * steps those that are due. A wait reaches its task through the coroutine's promise and raises a
 * counter, by which Step tells a real wait from a nested call.
 */
#include "Engine/Routines/Scheduler.h"

#include <vector>

#include "Engine/Core/Time.h"

/// One started routine with the chain of routines that it awaits inline.
struct Task {
    struct Level {
        Routine::Frame frame;
        int waitsAtEntry;
    };

    Ref<const Entity> owner;
    Routine root;
    std::vector<Level> stack;
    bool running = false;
    bool ended = false;

    int waits = 0;
    Wait::Phase phase = Wait::Phase::Frame;
    int64_t waitingSince = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    Task(const Entity& owner, Routine routine) : owner(&owner), root(std::move(routine)) { Enter(root.frame); }

    void Enter(Routine::Frame frame) {
        frame.promise().task = this;
        stack.push_back({frame, waits});
    }

    void Suspend(Wait::Phase until, float seconds, std::function<bool()> test);
    bool Due() const;
    void Step();
    void Run();

    void End() {
        ended = true;
        // A running coroutine cannot destroy its own frame, nor a condition the function it is in.
        // Run calls End again when control is back.
        if (running) return;
        condition = nullptr;
        root = {};
    }
};

namespace {

// Frame times add up with rounding errors; a wait of exactly n frames must not take n + 1.
constexpr double kTimeTolerance = 1e-5;

struct DelayedCall {
    Ref<const Entity> owner;
    double time;
    std::function<void()> call;
};

std::vector<std::shared_ptr<Task>> tasks;
std::vector<DelayedCall> delayedCalls;

}  // namespace

void Task::Suspend(Wait::Phase until, float seconds, std::function<bool()> test) {
    ++waits;
    phase = until;
    waitingSince = Time::Frame();
    // A wait of 0.5 seconds begun at 10 is due from 10.49999.
    wakeTime = Time::Now() + seconds - kTimeTolerance;
    condition = std::move(test);
}

bool Task::Due() const {
    // The other phases are due whenever Resume names them; seconds and condition are not looked
    // at.
    if (phase != Wait::Phase::Frame) return true;
    return Time::Frame() > waitingSince && Time::Now() >= wakeTime && (!condition || condition());
}

void Task::Step() {
    while (!stack.empty()) {
        // Copied, because resuming may enter another routine and so move the stack's elements.
        const Level level = stack.back();
        const int waitsBefore = waits;
        level.frame.resume();
        if (waits != waitsBefore) return;
        if (!level.frame.done()) continue;  // it has entered another routine

        // An error in a nested routine ends the whole task; the routine awaiting it cannot catch
        // it.
        if (const std::exception_ptr error = level.frame.promise().error) std::rethrow_exception(error);
        stack.pop_back();
        if (ended) return;
        // The nested routine ended without a single wait, so its caller goes on next frame;
        // otherwise a loop awaiting it could spin. After a real wait the caller goes on at once.
        if (!stack.empty() && waits == level.waitsAtEntry) return Suspend(Wait::Phase::Frame, 0, nullptr);
    }
    ended = true;
}

void Task::Run() {
    running = true;
    try {
        // Before the first wait there is nothing to be due for.
        if (waits == 0 || Due()) Step();
    } catch (const std::exception& error) {
        LogException(owner, error);
        ended = true;
    }
    running = false;
    if (ended) End();
}

void Routine::await_suspend(Frame caller) {
    Task& task = *caller.promise().task;
    // A task that has stopped itself must not begin another routine; suspending hands control back
    // to Run, which cleans up.
    if (task.ended) return task.Suspend(Wait::Phase::Frame, 0, nullptr);
    task.Enter(frame);
}

void Wait::await_suspend(Routine::Frame caller) {
    caller.promise().task->Suspend(phase, seconds, std::move(condition));
}

RoutineHandle::operator bool() const {
    const auto alive = task.lock();
    return alive && !alive->ended;
}

void RoutineHandle::Stop() {
    if (const auto alive = std::exchange(task, {}).lock()) alive->End();
}

namespace Scheduler {

RoutineHandle Start(const Entity& owner, Routine routine) {
    const auto task = std::make_shared<Task>(owner, std::move(routine));
    // Listed before it runs, so that StopAll finds it even when called from its first step.
    tasks.push_back(task);
    task->Run();
    return RoutineHandle(task);
}

void StopAll(const Entity& owner) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i]->ended && tasks[i]->owner == &owner) tasks[i]->End();
    }
}

void Resume(Wait::Phase phase) {
    // Routines may start others, which can move the vector's storage, hence indexes. The newcomers
    // have already had their first step and are left out by the fixed count.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.ended && task.phase == phase) task.Run();
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void CallLater(const Entity& owner, float seconds, std::function<void()> call) {
    delayedCalls.push_back({&owner, Time::Now() + seconds - kTimeTolerance, std::move(call)});
}

void RunDueCalls() {
    // Taking the list away first lets a call schedule another without disturbing this loop.
    for (DelayedCall& delayed : std::exchange(delayedCalls, {})) {
        if (!delayed.owner) continue;
        if (Time::Now() >= delayed.time) {
            Guarded(delayed.owner, delayed.call);
        } else {
            delayedCalls.push_back(std::move(delayed));
        }
    }
}

void Clear() {
    tasks.clear();
    delayedCalls.clear();
}

}  // namespace Scheduler
