/*
 * Snaps the ball to home, then plays one tween sequence out and back: 0.8 + 0.3 + 0.8 = 1.9
 * seconds at the default duration.
 */
#include "demos/toolkit_widgets/BallRoller.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void BallRoller::Roll() {
    if (Rolling())
        return;
    Engine::Transform& ball = GetTransform();
    ball.SetPosition(home);
    _roll = Engine::Tweens::NewSequence()
                .Append(Engine::Tweens::Move(ball, target, duration))
                .AppendInterval(0.3f)
                .Append(Engine::Tweens::Move(ball, home, duration));
}
