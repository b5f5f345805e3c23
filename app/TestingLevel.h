// TestingLevel: the app's --level choice. Each time the gameplay scene loads (at boot and on every reload
// after a level ends) its level flow is told to build that one level, through the same two editor-set
// fields a designer ticks to try a level, so the rest of the boot and the level flow run as they always do.
#pragma once

#include "engine/core/Event.h"

namespace Engine {
class Scene;
}

class TestingLevel {
public:
    explicit TestingLevel(int level);
    ~TestingLevel();
    TestingLevel(const TestingLevel&) = delete;
    TestingLevel& operator=(const TestingLevel&) = delete;

    [[nodiscard]] int Level() const { return _level; }

private:
    void OnSceneLoaded(Engine::Scene& scene);

    int _level;
    Engine::Event<Engine::Scene&>::Token _subscription = 0;
};
