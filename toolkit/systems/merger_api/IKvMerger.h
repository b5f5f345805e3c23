// IKvMerger: takes two merging objects out of the scene.
#pragma once

namespace Engine {
class GameObject;
}

class IKvMerger {
public:
    virtual ~IKvMerger() = default;
    virtual void Merge(Engine::GameObject* obj1, Engine::GameObject* obj2) = 0;
};
