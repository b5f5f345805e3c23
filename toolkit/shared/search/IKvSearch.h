// IKvSearch: finds the one object to act on, or none.
#pragma once

namespace Engine {
class GameObject;
}

class IKvSearch {
public:
    virtual ~IKvSearch() = default;
    [[nodiscard]] virtual Engine::GameObject* Search() = 0;
};
