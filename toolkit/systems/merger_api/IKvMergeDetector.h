// IKvMergeDetector: decides whether two objects may merge.
#pragma once

namespace Engine {
class GameObject;
}

class IKvMergeDetector {
public:
    virtual ~IKvMergeDetector() = default;
    [[nodiscard]] virtual bool CanMerge(Engine::GameObject* obj1, Engine::GameObject* obj2) = 0;
};
