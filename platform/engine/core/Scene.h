// Scene: a named set of root objects, made by a registered builder.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Handle() const { return _handle; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;

private:
    friend class SceneManager;
    friend class Runtime;
    std::string _name;
    int _handle;
    bool _loaded = false;
};

} // namespace Engine
