// Routines: C++20 coroutines owned by a behaviour. A routine runs up to its first wait when started and is
// resumed by the frame loop once its wait is over. Waits keep their state inside the coroutine frame,
// so a waiting routine costs no allocation per frame.
//
//   Engine::Routine Blink(float period) {            // parameters by value, never captured by reference
//       co_await Engine::WaitForSeconds(period);      // scaled time
//       co_await Engine::WaitForSecondsRealtime(0.5f); // real time
//       co_await Engine::NextFrame();
//       co_await Engine::WaitUntil([] { return ready; });
//       co_await Engine::WaitForEndOfFrame();
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class AsyncOperation;
class Behaviour;

enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds, Until, EndOfFrame, Operation, Routine };

// An immutable duration; each co_await takes its own start time, so one cached object serves many waits.
struct WaitForSeconds {
    explicit constexpr WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit constexpr WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Shared between a running routine and the handles to it.
struct RoutineState {
    bool done = false;
    bool stopped = false;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s, std::uint64_t id)
        : _state(std::move(s)), _id(id) {}
    [[nodiscard]] bool Valid() const { return _state != nullptr; }
    [[nodiscard]] bool Done() const { return !_state || _state->done || _state->stopped; }
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return Valid(); }

    [[nodiscard]] const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
    std::shared_ptr<RoutineState> _state;
    std::uint64_t _id = 0;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitStart = 0;
        double waitSeconds = 0;
        std::uint64_t waitFrame = 0;
        const std::function<bool()>* predicate = nullptr;
        bool predicateNegated = false;
        const AsyncOperation* operation = nullptr;
        std::shared_ptr<RoutineState> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(const WaitUntil& w);
        std::suspend_always await_transform(const WaitWhile& w);
        std::suspend_always await_transform(const AsyncOperation& op);
        std::suspend_always await_transform(const RoutineHandle& h);
        // Awaiting a routine object starts it under the same owner and waits for it to finish.
        std::suspend_always await_transform(Routine child);

        Behaviour* owner = nullptr;
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(_h); }

private:
    void Reset() {
        if (_h)
            _h.destroy();
        _h = {};
    }
    Handle _h;
};

} // namespace Engine
