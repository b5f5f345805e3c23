// The producing side of a Task: whoever does the work (an SDK stand-in, a worker thread) completes it
// once, from any thread. The first completion wins; later ones return false and change nothing.
#pragma once

#include "engine/util/Task.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

template <class T> class TaskCompletionSource {
public:
    using Value = typename Task<T>::Value;

    TaskCompletionSource() : _task(std::make_shared<typename Task<T>::State>()) {}

    [[nodiscard]] Task<T> GetTask() const { return _task; }

    bool SetResult(Value value) requires(!std::is_void_v<T>) {
        return _task.Complete(TaskStatus::Done, [&](auto& state) { state.result = std::move(value); });
    }
    bool SetResult() requires std::is_void_v<T> {
        return _task.Complete(TaskStatus::Done, [](auto& state) { state.result = Value{}; });
    }
    bool SetError(std::string message) {
        return _task.Complete(TaskStatus::Faulted, [&](auto& state) { state.error = std::move(message); });
    }
    bool SetException(std::exception_ptr exception) {
        std::string message = "unknown exception";
        try {
            if (exception) {
                std::rethrow_exception(exception);
            }
        } catch (const std::exception& error) {
            message = error.what();
        } catch (...) {
        }
        return _task.Complete(TaskStatus::Faulted, [&](auto& state) {
            state.error = std::move(message);
            state.exception = std::move(exception);
        });
    }

private:
    Task<T> _task;
};

} // namespace Engine
