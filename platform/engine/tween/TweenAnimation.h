// TweenAnimation: a tween set up in the editor (the scene builder fills the fields). It plays when it
// becomes active (autoPlay), in scaled or real time (ignoreTimeScale), and code can restart it, play
// it backwards and forwards again, or complete it. Auto-kill is off by default so a panel can open
// with it and later close by playing it backwards.
//
// With useFrom the target jumps to the from value when the tween is built, and the tween plays from
// there; otherwise it starts from wherever the target is when its turn comes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimationKind.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>

namespace Engine {

class TweenAnimation : public Behaviour {
public:
    // Editor-set ------------------------------------------------------------------------------
    TweenAnimationKind animationType = TweenAnimationKind::Move;
    // The object whose transform moves; none means this component's own object.
    Ref<GameObject> targetObject;
    bool useFrom = false;
    glm::vec3 fromVector{0.0f};
    glm::vec3 toVector{0.0f};
    float fromFloat = 0.0f;
    float toFloat = 1.0f;
    Color fromColor = Color::White();
    Color toColor = Color::White();
    bool isRelative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    // None: the tween library's default ease.
    std::optional<Ease> easeType;
    // When set, wins over easeType.
    std::optional<AnimationCurve> easeCurve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = false;
    std::string id;
    // Where Fade, Color, Value and Vector read and write (image colour, canvas-group alpha ...).
    std::function<Color()> colorGetter;
    std::function<void(Color)> colorSetter;
    std::function<float()> floatGetter;
    std::function<void(float)> floatSetter;
    std::function<glm::vec3()> vectorGetter;
    std::function<void(glm::vec3)> vectorSetter;
    Action onComplete;

    // Controls --------------------------------------------------------------------------------
    // From the start (building the tween if it is gone), playing forward.
    void Restart();
    void PlayForward();
    // From wherever it stands back to its start values; nothing when it was never played.
    void PlayBackwards();
    void Complete();
    void Pause();
    void Play();
    void Kill();
    [[nodiscard]] Tween GetTween() const { return _tween; }
    [[nodiscard]] bool IsPlaying() const { return _tween.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    [[nodiscard]] Transform& TargetTransform() const;

    Tween _tween;
};

} // namespace Engine
