// The result of work that finishes later, often on another thread (an SDK call): pending, then done
// with a value or faulted with an error. Continuations run on the main thread through a queue, never
// inside the call that completes the task, so completion code can't re-enter the caller.
// Made by a TaskCompletionSource, or already finished by FromResult/FromError.
#pragma once

#include "engine/util/EnumNames.h"
#include "engine/util/MainThreadQueue.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class TaskStatus { Pending = 0, Done = 1, Faulted = 2 };

constexpr auto EnumEntries(TaskStatus) {
    return std::array{std::pair{TaskStatus::Pending, std::string_view{"Pending"}},
                      std::pair{TaskStatus::Done, std::string_view{"Done"}},
                      std::pair{TaskStatus::Faulted, std::string_view{"Faulted"}}};
}

template <class T> class TaskCompletionSource;

template <class T> class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    [[nodiscard]] TaskStatus Status() const {
        std::lock_guard lock(_state->mutex);
        return _state->status;
    }
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    [[nodiscard]] bool IsDone() const { return Status() == TaskStatus::Done; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    // The value once done; nothing while pending or after a fault.
    [[nodiscard]] std::optional<Value> Result() const requires(!std::is_void_v<T>) {
        std::lock_guard lock(_state->mutex);
        return _state->result;
    }
    // The fault's message (empty unless faulted) and, when it came from an exception, the exception.
    [[nodiscard]] std::string Error() const {
        std::lock_guard lock(_state->mutex);
        return _state->error;
    }
    [[nodiscard]] std::exception_ptr Exception() const {
        std::lock_guard lock(_state->mutex);
        return _state->exception;
    }

    // Queues `continuation` on `queue` once the task completes (at once if it already has). It runs at
    // the queue's next drain after completion. The queue must outlive the task's completion.
    void ContinueOnMainThread(MainThreadQueue& queue, Continuation continuation) const {
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status == TaskStatus::Pending) {
                _state->continuations.push_back({&queue, std::move(continuation)});
                return;
            }
        }
        Post(queue, std::move(continuation));
    }

    [[nodiscard]] static Task FromResult(Value value = {}) {
        auto state = std::make_shared<State>();
        state->status = TaskStatus::Done;
        state->result = std::move(value);
        return Task{std::move(state)};
    }
    [[nodiscard]] static Task FromError(std::string message) {
        auto state = std::make_shared<State>();
        state->status = TaskStatus::Faulted;
        state->error = std::move(message);
        return Task{std::move(state)};
    }

private:
    friend class TaskCompletionSource<T>;

    struct Pending {
        MainThreadQueue* queue = nullptr;
        Continuation continuation;
    };
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Pending;
        std::optional<Value> result;
        std::string error;
        std::exception_ptr exception;
        std::vector<Pending> continuations;
    };

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void Post(MainThreadQueue& queue, Continuation continuation) const {
        // The posted work holds its own handle, so the state lives until the continuation has run.
        queue.Post([task = *this, continuation = std::move(continuation)] { continuation(task); });
    }

    // Completes once; later attempts return false and change nothing.
    template <class Fill> bool Complete(TaskStatus status, Fill&& fill) const {
        std::vector<Pending> continuations;
        {
            std::lock_guard lock(_state->mutex);
            if (_state->status != TaskStatus::Pending) {
                return false;
            }
            _state->status = status;
            fill(*_state);
            continuations.swap(_state->continuations);
        }
        for (Pending& pending : continuations) {
            Post(*pending.queue, std::move(pending.continuation));
        }
        return true;
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
