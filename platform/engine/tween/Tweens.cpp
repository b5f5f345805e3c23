/*
 * Builds the ready-made tweens as thin layers over a few core types. Each operation packs its
 * property into a getter and a setter, creates a core through the manager, and returns a handle to
 * it. Transform operations also bind the core to the Transform and its object; the getter/setter
 * ones leave the target unset, so KillTarget finds them only after SetTarget. Nothing is animated
 * here: the closures run later, when the manager advances the core, so whatever they capture must
 * live that long.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/CallbackTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Used where a tween is created; the global controls at the end go through TweenManager::Existing,
// which may return null.
TweenManager& Manager() {
    return Runtime::Current().Get<TweenManager>();
}

// The duration is set after Create has already registered the core, which works because no pass
// runs in between. Negative durations become 0, and so does NaN, because std::max keeps its first
// argument when the comparison fails.
template <class C, class... A> C& NewCore(float duration, A&&... args) {
    C& core = Manager().Create<C>(std::forward<A>(args)...);
    core.duration = std::max(0.0f, duration);
    return core;
}

// Two different objects are involved: the Transform's address is the key KillTarget compares,
// while the guard follows the GameObject that owns it. The closures hold a raw Transform pointer,
// so Step asks TargetGone before it advances a free-standing tween.
void BindTransform(TweenCore& core, Transform& t) {
    core.target = &t;
    core.guarded = true;
    core.guard.Reset(&t.GetGameObject());
}

template <class T>
Tween ValueOn(Transform& t, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    auto& core = NewCore<ValueTween<T>>(duration, std::move(get), std::move(set), to);
    BindTransform(core, t);
    return Tween(&core);
}

// One axis of a vector property: the other axes are read fresh on every write, so two single-axis
// tweens of the same property run side by side.
Tween Axis(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3), int axis,
           float to, float duration) {
    // The pointer is captured by value; capturing the parameter t by reference would tie the
    // closures to this call. For example, with the property at (1, 2, 3), axis 0 and v = 5, a
    // write reads (1, 2, 3) and stores (5, 2, 3), keeping whatever another tween did to y and z.
    Transform* tr = &t;
    return ValueOn<float>(
        t, [tr, get, axis] { return (tr->*get)()[axis]; },
        [tr, get, set, axis](float v) {
            glm::vec3 p = (tr->*get)();
            p[axis] = v;
            (tr->*set)(p);
        },
        to, duration);
}

Tween Vector(Transform& t, glm::vec3 (Transform::*get)() const, void (Transform::*set)(glm::vec3),
             glm::vec3 to, float duration) {
    Transform* tr = &t;
    return ValueOn<glm::vec3>(
        t, [tr, get] { return (tr->*get)(); }, [tr, set](glm::vec3 v) { (tr->*set)(v); }, to, duration);
}

// The end rotation is passed as a function of the start rotation and the relative flag, because
// neither is settled when the tween is created: the start is read later and SetRelative may still
// follow.
Tween Rotation(Transform& t, bool local, RotationTween::EndFromStart end, float duration) {
    Transform* tr = &t;
    std::function<glm::quat()> get;
    std::function<void(glm::quat)> set;
    if (local) {
        get = [tr] { return tr->LocalRotation(); };
        set = [tr](glm::quat q) { tr->SetLocalRotation(q); };
    } else {
        get = [tr] { return tr->Rotation(); };
        set = [tr](glm::quat q) { tr->SetRotation(q); };
    }
    auto& core = NewCore<RotationTween>(duration, std::move(get), std::move(set), std::move(end));
    BindTransform(core, t);
    return Tween(&core);
}

Tween EulerRotation(Transform& t, bool local, glm::vec3 euler, float duration) {
    return Rotation(
        t, local,
        [euler](glm::quat start, bool relative) {
            // The order of the product matters: start * turn applies the turn about the start's
            // own axes. From 90 degrees about Y, a turn of (0, 45, 0) ends at 135 when relative
            // and at 45 when not.
            const glm::quat turn = Transform::FromEuler(euler);
            return relative ? start * turn : turn;
        },
        duration);
}

// Empty functions are caught at creation, where the message can name the operation, instead of
// throwing std::bad_function_call on a later frame.
template <class T>
bool Usable(const std::function<T()>& get, const std::function<void(T)>& set, const char* what) {
    if (get && set)
        return true;
    Log::Error(std::string("Tweens::") + what + ": getter and setter are required");
    return false;
}

} // namespace

// World or local space is decided purely by which getter and setter pair is passed; the two must
// belong to the same space, or the start value and the writes would disagree.
Tween Tweens::Move(Transform& t, glm::vec3 to, float duration) {
    return Vector(t, &Transform::Position, &Transform::SetPosition, to, duration);
}
Tween Tweens::LocalMove(Transform& t, glm::vec3 to, float duration) {
    return Vector(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}
// Axis numbers index the glm vector: 0 is x, 1 is y and 2 is z.
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 0, to, duration);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 1, to, duration);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return Axis(t, &Transform::Position, &Transform::SetPosition, 2, to, duration);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, duration);
}

Tween Tweens::Rotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    return EulerRotation(t, false, eulerDegrees, duration);
}
Tween Tweens::LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration) {
    return EulerRotation(t, true, eulerDegrees, duration);
}
Tween Tweens::LookAt(Transform& t, glm::vec3 worldPoint, float duration, glm::vec3 up) {
    Transform* tr = &t;
    // The unnamed bool is the relative flag, so SetRelative does not change where this tween ends.
    return Rotation(
        t, false,
        [tr, worldPoint, up](glm::quat start, bool) {
            // A squared length below 1e-12 means the point is less than 1e-6 away. There is no
            // usable direction to normalize then, so the tween ends at its start rotation.
            const glm::vec3 dir = worldPoint - tr->Position();
            if (glm::dot(dir, dir) < 1e-12f)
                return start;
            // Matches Transform::LookAt: +Z toward the point.
            return glm::quatLookAtLH(glm::normalize(dir), up);
        },
        duration);
}

Tween Tweens::Scale(Transform& t, glm::vec3 to, float duration) {
    return Vector(t, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}
// A uniform factor of 2 becomes (2, 2, 2) and takes the vector path.
Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, glm::vec3(uniform), duration);
}
Tween Tweens::ScaleX(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, duration);
}
Tween Tweens::ScaleY(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, duration);
}
Tween Tweens::ScaleZ(Transform& t, float to, float duration) {
    return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, to, duration);
}

// JumpTween needs the hop height and count besides the end point, so the core is built here and
// not through ValueOn; the binding to the Transform is the same.
Tween Tweens::Jump(Transform& t, glm::vec3 endPos, float jumpPower, int numJumps, float duration) {
    Transform* tr = &t;
    auto& core = NewCore<JumpTween>(
        duration, [tr] { return tr->Position(); }, [tr](glm::vec3 p) { tr->SetPosition(p); }, endPos,
        jumpPower, numJumps);
    BindTransform(core, t);
    return Tween(&core);
}
Tween Tweens::LocalJump(Transform& t, glm::vec3 endPos, float jumpPower, int numJumps, float duration) {
    Transform* tr = &t;
    auto& core = NewCore<JumpTween>(
        duration, [tr] { return tr->LocalPosition(); }, [tr](glm::vec3 p) { tr->SetLocalPosition(p); },
        endPos, jumpPower, numJumps);
    BindTransform(core, t);
    return Tween(&core);
}

namespace {
template <class T>
Tween Value(std::function<T()> get, std::function<void(T)> set, T to, float duration, const char* what) {
    // A default Tween carries uid 0, which Resolve rejects, so options chained onto the failed
    // call have no tween to act on.
    if (!Usable(get, set, what))
        return Tween();
    return Tween(&NewCore<ValueTween<T>>(duration, std::move(get), std::move(set), to));
}

template <class T> Tween FromToValue(std::function<void(T)> set, T from, T to, float duration) {
    if (!set) {
        Log::Error("Tweens::FromTo: a setter is required");
        return Tween();
    }
    // The getter ignores the live property and returns the captured value, so a start value read
    // later is still from. The core also gets it directly, before any read.
    auto& core = NewCore<ValueTween<T>>(
        duration, [from] { return from; }, std::move(set), to);
    core.from = from;
    return Tween(&core);
}
} // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Value<float>(std::move(getter), std::move(setter), to, duration, "To");
}
Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
                 float duration) {
    return Value<glm::vec2>(std::move(getter), std::move(setter), to, duration, "To");
}
Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
                 float duration) {
    return Value<glm::vec3>(std::move(getter), std::move(setter), to, duration, "To");
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    return Value<Color>(std::move(getter), std::move(setter), to, duration, "To");
}

Tween Tweens::FromTo(std::function<void(float)> setter, float from, float to, float duration) {
    return FromToValue<float>(std::move(setter), from, to, duration);
}
Tween Tweens::FromTo(std::function<void(glm::vec3)> setter, glm::vec3 from, glm::vec3 to, float duration) {
    return FromToValue<glm::vec3>(std::move(setter), from, to, duration);
}
Tween Tweens::FromTo(std::function<void(Color)> setter, Color from, Color to, float duration) {
    return FromToValue<Color>(std::move(setter), from, to, duration);
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                      float duration) {
    return Value<Color>(std::move(getter), std::move(setter), to, duration, "ColorTo");
}

Tween Tweens::FadeTo(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                     float duration) {
    // The check has to come before the wrapping: the lambdas below are never empty, even around an
    // empty getter or setter, so a later test would pass.
    if (!Usable(getter, setter, "FadeTo"))
        return Tween();
    // Only alpha moves; the colour channels are read fresh on each write.
    return Tween(&NewCore<ValueTween<float>>(
        duration, [getter] { return getter().a; },
        [getter, setter](float a) {
            // With a colour of (1, 0, 0, 1) and a = 0.5 the setter receives (1, 0, 0, 0.5). Each
            // write therefore calls the getter once too.
            Color c = getter();
            c.a = a;
            setter(c);
        },
        alpha));
}

// The wait is the delay of a zero-length tween and fn is its completion callback. Killing it with
// complete set therefore runs fn early, while a plain kill drops the call. A negative delay counts
// as 0.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool realTime) {
    auto& core = NewCore<CallbackTween>(0.0f);
    core.delay = std::max(0.0f, delay);
    core.realTime = realTime;
    core.onComplete = std::move(fn);
    return Tween(&core);
}

// Skips NewCore because no duration is given here; Create also gives sequences linear ease in
// place of the default one.
Sequence Tweens::NewSequence() {
    return Sequence(&Manager().Create<SequenceCore>());
}

// With no manager there is nothing to kill or count, so this and the controls below return 0
// without creating one.
int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::KillTarget(const void* target, bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillTarget(target, complete) : 0;
}
int Tweens::KillId(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillId(id, complete) : 0;
}
int Tweens::PlayingCount() {
    const TweenManager* m = TweenManager::Existing();
    return m ? m->PlayingCount() : 0;
}
int Tweens::ActiveCount() {
    const TweenManager* m = TweenManager::Existing();
    return m ? m->ActiveCount() : 0;
}

} // namespace Engine
