#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

/// Runs the routines, in the order they were started. Components and the frame loop are its only callers.
namespace Scheduler {

RoutineHandle Start(const Entity& owner, Routine routine);
void StopAll(const Entity& owner);
void Resume(Wait::Phase phase);

/// Calls `call` once after a delay, unless its owner is gone by then.
void CallLater(const Entity& owner, float seconds, std::function<void()> call);
void RunDueCalls();

void Clear();

}  // namespace Scheduler
