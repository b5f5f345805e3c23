// BoardingBridgeHandler: pulls the boarding bridge away from the aeroplane once the level is won. The
// bridge leaves its parent first, so the move is in the world and nothing that carries the parent
// drags it back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class BoardingBridgeHandler : public Engine::Behaviour {
public:
    // How far the bridge backs off along -x, and how long that takes.
    static constexpr float MoveDistance = 5.0f;
    static constexpr float MoveDuration = 0.2f;

    void OnLevelComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween _moveTween;
};
