/*
 * Turns each co_await in a routine into a wait kind and its data on the promise, then suspends.
 * The runtime later reads those fields in RoutineReady to decide when to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// The frame stamp lets frame and timed waits refuse to end in the frame they began in.
void Begin(Routine::promise_type& p, WaitKind kind) {
    p.wait = kind;
    p.waitFrame = Time::FrameCount();
}
} // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    Begin(*this, WaitKind::ScaledSeconds);
    waitStart = Time::TimeSinceStart();
    waitSeconds = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Begin(*this, WaitKind::RealSeconds);
    waitStart = Time::UnscaledTime();
    waitSeconds = w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Begin(*this, WaitKind::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Begin(*this, WaitKind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitUntil& w) {
    Begin(*this, WaitKind::Until);
    // Only a pointer is kept: a WaitUntil written inside the co_await expression lives in the
    // coroutine frame until the routine resumes.
    predicate = &w.predicate;
    predicateNegated = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitWhile& w) {
    Begin(*this, WaitKind::Until);
    predicate = &w.predicate;
    predicateNegated = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const AsyncOperation& op) {
    Begin(*this, WaitKind::Operation);
    operation = &op;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& h) {
    Begin(*this, WaitKind::Routine);
    child = h.State();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine r) {
    Begin(*this, WaitKind::Routine);
    // The child runs to its first wait right here. Without an owner the handle is empty, child
    // stays null, and RoutineReady treats the wait as over.
    RoutineHandle h = owner ? Runtime::Current().StartRoutine(*owner, std::move(r)) : RoutineHandle{};
    child = h.State();
    return {};
}

} // namespace Engine
