// AsyncOperation: progress of a background scene load or unload. A held load stops at 0.9 until its
// activation is allowed, and is done once the scene has activated.
#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Engine {

class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    [[nodiscard]] bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    // Fires once when the operation is done.
    Event<AsyncOperation&> completed;

    // Marks the operation done and fires completed; engine use only.
    void MarkDone() {
        _progress = 1.0f;
        _done = true;
        completed.Invoke(*this);
    }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace Engine
