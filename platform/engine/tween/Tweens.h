// Tweens: the tween operations and the global controls. Every operation returns a handle that starts
// playing on the next tween pass of the frame loop, in scaled time, with the default ease
// (Tween::DefaultEase()), unless its options say otherwise. Start values are read when the tween's
// turn comes (its delay ends, or its sequence reaches it), never at the call.
//
// Transform tweens target the Transform (for KillTarget) and stop silently once its object is
// destroyed. Getter/setter tweens are the building block for everything else: colours and alphas of
// images, labels, canvas groups and materials, and blend-shape weights are one-line wrappers, e.g.
//
//     Tweens::FadeTo([img] { return img->color; }, [img](Color c) { img->color = c; }, 0.0f, 0.3f)
//         .SetTarget(img);
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

namespace Engine {

class Tweens {
public:
    // Position (world or local), whole or one axis.
    static Tween Move(Transform& t, glm::vec3 to, float duration);
    static Tween LocalMove(Transform& t, glm::vec3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);

    // Rotation to Euler angles (degrees, the engine's Z-X-Y order), the short way round. Relative:
    // the angles are added to the start rotation.
    static Tween Rotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration);
    // Turns the forward axis (+Z) toward a world point, aimed from where the target stands when the
    // tween's turn comes.
    static Tween LookAt(Transform& t, glm::vec3 worldPoint, float duration,
                        glm::vec3 up = glm::vec3(0, 1, 0));

    // Local scale, whole, uniform or one axis.
    static Tween Scale(Transform& t, glm::vec3 to, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);
    static Tween ScaleZ(Transform& t, float to, float duration);

    // World position to endPos in hops; one hop rises jumpPower above the straight line at its middle.
    static Tween Jump(Transform& t, glm::vec3 endPos, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& t, glm::vec3 endPos, float jumpPower, int numJumps, float duration);

    // Values through a getter (read when the turn comes) and a setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                    float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);
    // From a given value instead of the current one.
    static Tween FromTo(std::function<void(float)> setter, float from, float to, float duration);
    static Tween FromTo(std::function<void(glm::vec3)> setter, glm::vec3 from, glm::vec3 to, float duration);
    static Tween FromTo(std::function<void(Color)> setter, Color from, Color to, float duration);
    // Colour (all four channels) and alpha alone, for anything with a colour property.
    static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                         float duration);
    static Tween FadeTo(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                        float duration);

    // Calls fn after `delay` seconds (scaled unless realTime).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool realTime = false);
    static Sequence NewSequence();

    // Controls over every free-standing tween of the runtime. Each returns how many it killed.
    static int KillAll(bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int KillId(std::string_view id, bool complete = false);
    // Tweens and sequences that are playing (not paused, not finished), for the debug read-out.
    [[nodiscard]] static int PlayingCount();
    [[nodiscard]] static int ActiveCount();
};

} // namespace Engine
