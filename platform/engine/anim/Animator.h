// Animator: plays an AnimatorController on its object. Parameters (int, float, bool, trigger) are set
// by name or by hash; the animator pass of the frame (FramePhase::Animators, after the updates and
// tweens) advances the current state's time by the scaled frame time times `speed`, takes at most one
// transition, and calls the state behaviours. A trigger stays set until a transition consumes it or it
// is reset.
//
// Binding: the controller's parameter defaults and entry state are taken when the controller is set,
// on Rebind(), and every time the animator becomes active again; the entry state's behaviours run on
// the next animator pass.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : _controller(std::move(controller)) {}

    // A stable 32-bit hash of a name (CRC-32), the key for the by-hash calls.
    [[nodiscard]] static constexpr int StringToHash(std::string_view name) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char ch : name) {
            crc ^= static_cast<std::uint8_t>(ch);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return static_cast<int>(~crc);
    }

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const {
        return _controller;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    [[nodiscard]] int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] float GetFloat(int hash) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    [[nodiscard]] bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    [[nodiscard]] int ParameterCount() const { return static_cast<int>(_values.size()); }

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    [[nodiscard]] bool HasState(int layerIndex, int stateHash) const;
    // Switches to a state at once (its behaviours run on the next animator pass).
    void Play(std::string_view stateName, int layerIndex = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layerIndex = -1, float normalizedTime = 0.0f);
    // Parameters back to their defaults and the entry state from its start.
    void Rebind();

    // This animator's instance of a behaviour of type T on any state, or null.
    template <class T> [[nodiscard]] T* GetBehaviour() const {
        for (const auto& list : _behaviours)
            for (const auto& b : list)
                if (T* t = dynamic_cast<T*>(b.get()))
                    return t;
        return nullptr;
    }

    // One step of `deltaTime` scaled seconds (before `speed`); the animator pass calls it.
    void Evaluate(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    [[nodiscard]] const AnimatorControllerParameter* Parameter(int hash, AnimatorControllerParameterType type,
                                                               const char* call) const;
    [[nodiscard]] Value* ValueOf(int hash, AnimatorControllerParameterType type, const char* call);
    [[nodiscard]] const Value* ValueOf(int hash, AnimatorControllerParameterType type,
                                       const char* call) const;
    void MakeBehaviours();
    [[nodiscard]] bool Holds(const AnimatorStateTransition& t) const;
    void TakeTransition(const AnimatorStateTransition& t, int destination);
    template <class F> void ForEachBehaviour(int state, F&& call);

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;
    bool _applyRootMotion = false;
    std::vector<Value> _values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    int _state = -1;
    double _stateTime = 0.0;
    bool _pendingEnter = false;
    std::uint64_t _bindings = 0; // bumps on every (re)bind, so a behaviour that rebinds stops the pass
};

} // namespace Engine
