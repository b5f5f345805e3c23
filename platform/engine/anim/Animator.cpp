/*
 * Keeps one animator's own position in a state graph that it shares with others and cannot change.
 * Binding fills a list of values parallel to the controller's parameters and a list of behaviour
 * instances parallel to its states; the setters then write values, and Evaluate reads them to
 * enter, update and leave states. Behaviour callbacks may rebind or end the animator in the middle
 * of a pass, so code that goes on after them first compares the binding count and checks that the
 * animator is still live.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"

#include <string>

namespace Engine {

// Accepts the short name or the full path, so both "Idle" and "Base Layer.Idle" match the state
// Idle. Only hashes are compared, which makes the match case-sensitive.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// A null controller is allowed: it leaves no values, no behaviours and no current state, and
// Evaluate then does nothing. Behaviour instances are rebuilt even for the same controller, so
// pointers from GetBehaviour do not survive this call.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    MakeBehaviours();
    Rebind();
}

// The constructor only stores its controller, so the first binding happens here.
void Animator::Awake() {
    MakeBehaviours();
    Rebind();
}

void Animator::OnEnable() {
    // Coming back after being switched off starts over, as a freshly bound animator does.
    Rebind();
    Runtime::Current().Get<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Uses Find and tests the result, so disabling also works when there is no animator system.
    if (auto* system = Runtime::Current().Find<AnimatorSystem>())
        system->Remove(*this);
}

void Animator::MakeBehaviours() {
    _behaviours.clear();
    if (!_controller)
        return;
    for (const AnimatorState& s : _controller->States()) {
        // Adds a list even for a state without behaviours, because the position in the outer list
        // must equal the state's index. The factories give each animator its own instances.
        auto& list = _behaviours.emplace_back();
        for (const auto& make : s.behaviours)
            list.push_back(make());
    }
}

// Behaviour instances are kept, along with anything they have stored, and OnStateExit is not
// called for the state being left.
void Animator::Rebind() {
    // Counted before the early return, so a running pass also notices a rebind that leaves no
    // controller.
    ++_bindings;
    _values.clear();
    _state = -1;
    _stateTime = 0.0;
    _pendingEnter = false;
    if (!_controller)
        return;
    for (const AnimatorControllerParameter& p : _controller->Parameters())
        _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    _state = _controller->EntryState();
    // A controller without states has entry state -1, and then there is nothing to enter.
    _pendingEnter = _state >= 0;
}

const AnimatorControllerParameter* Animator::Parameter(int hash, AnimatorControllerParameterType type,
                                                       const char* call) const {
    const int index = _controller ? _controller->FindParameter(hash) : -1;
    // The size test covers a parameter added to the controller after this animator was bound,
    // which has no value here yet.
    if (index < 0 || static_cast<std::size_t>(index) >= _values.size()) {
        Log::Warning(std::string("Animator.") + call + ": parameter with hash " + std::to_string(hash) +
                         " does not exist.",
                     this);
        return nullptr;
    }
    const AnimatorControllerParameter& p = _controller->Parameters()[static_cast<std::size_t>(index)];
    // A trigger may be read and written through the bool calls, but a bool parameter is refused by
    // SetTrigger and ResetTrigger.
    const bool triggerAsBool =
        type == AnimatorControllerParameterType::Bool && p.type == AnimatorControllerParameterType::Trigger;
    if (p.type != type && !triggerAsBool) {
        Log::Warning(std::string("Animator.") + call + ": parameter '" + p.name + "' is of type " +
                         EnumName(p.type) + ", not " + EnumName(type) + ".",
                     this);
        return nullptr;
    }
    return &p;
}

const Animator::Value* Animator::ValueOf(int hash, AnimatorControllerParameterType type,
                                         const char* call) const {
    if (!Parameter(hash, type, call))
        return nullptr;
    return &_values[static_cast<std::size_t>(_controller->FindParameter(hash))];
}

Animator::Value* Animator::ValueOf(int hash, AnimatorControllerParameterType type, const char* call) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Casting the result back is valid because this object is not const.
    return const_cast<Value*>(static_cast<const Animator&>(*this).ValueOf(hash, type, call));
}

// The setters ignore an unknown or mistyped parameter after the warning, and the getters then
// return zero or false.
void Animator::SetInteger(int hash, int value) {
    if (Value* v = ValueOf(hash, AnimatorControllerParameterType::Int, "SetInteger"))
        v->i = value;
}
int Animator::GetInteger(int hash) const {
    const Value* v = ValueOf(hash, AnimatorControllerParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetFloat(int hash, float value) {
    if (Value* v = ValueOf(hash, AnimatorControllerParameterType::Float, "SetFloat"))
        v->f = value;
}
float Animator::GetFloat(int hash) const {
    const Value* v = ValueOf(hash, AnimatorControllerParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
void Animator::SetBool(int hash, bool value) {
    if (Value* v = ValueOf(hash, AnimatorControllerParameterType::Bool, "SetBool"))
        v->b = value;
}
bool Animator::GetBool(int hash) const {
    const Value* v = ValueOf(hash, AnimatorControllerParameterType::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetTrigger(int hash) {
    if (Value* v = ValueOf(hash, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        v->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (Value* v = ValueOf(hash, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        v->b = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!_controller || _state < 0)
        return info;
    const AnimatorState& s = _controller->States()[static_cast<std::size_t>(_state)];
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = s.length;
    info.loop = s.loop;
    info.speed = s.speed;
    // Time is not wrapped, so 5 seconds into a 2-second state gives 2.5, looping or not. A state
    // of zero length reports 0 instead of dividing by zero.
    info.normalizedTime = s.length > 0.0f ? static_cast<float>(_stateTime / s.length) : 0.0f;
    return info;
}

// Layer 0 is the only layer, and states are looked up by the hash of their short name, not their
// full path.
bool Animator::HasState(int layerIndex, int stateHash) const {
    return layerIndex == 0 && _controller && _controller->FindState(stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layerIndex, float normalizedTime) {
    Play(StringToHash(stateName), layerIndex, normalizedTime);
}

// Playing the current state restarts it. The state left gets no OnStateExit call, and the new one
// is reported as current at once.
void Animator::Play(int stateHash, int, float normalizedTime) {
    const int index = _controller ? _controller->FindState(stateHash) : -1;
    if (index < 0) {
        Log::Warning("Animator.Play: state with hash " + std::to_string(stateHash) + " does not exist.",
                     this);
        return;
    }
    _state = index;
    // The start is a fraction of the length: 0.25 of a 2-second state begins at 0.5 seconds.
    _stateTime =
        static_cast<double>(normalizedTime) * _controller->States()[static_cast<std::size_t>(index)].length;
    _pendingEnter = true;
}

template <class F> void Animator::ForEachBehaviour(int state, F&& call) {
    const std::uint64_t binding = _bindings;
    const auto s = static_cast<std::size_t>(state);
    // Indexes and sizes are read afresh each round because a callback may rebuild the lists. The
    // first test also covers a state added after the behaviours were made.
    for (std::size_t i = 0; s < _behaviours.size() && i < _behaviours[s].size(); ++i) {
        StateMachineBehaviour* b = _behaviours[s][i].get();
        // Taken anew for each behaviour, since an earlier one may have called Play; that does not
        // end the loop, and later behaviours then see the new state.
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
        Runtime::Guard(this, "state machine behaviour", [&] { call(*b, info); });
        if (_bindings != binding || !IsLive())
            return;
    }
}

// All conditions must hold, so a transition with no conditions and no exit time fires at once. A
// condition on an unknown parameter blocks it.
bool Animator::Holds(const AnimatorStateTransition& t) const {
    // An exit time of 0.75 on a 2-second state holds the transition back until 1.5 seconds.
    if (t.hasExitTime && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime)
        return false;
    for (const AnimatorCondition& c : t.conditions) {
        const int index = _controller->FindParameter(c.parameterHash);
        if (index < 0)
            return false;
        const auto& p = _controller->Parameters()[static_cast<std::size_t>(index)];
        const Value& v = _values[static_cast<std::size_t>(index)];
        const float number = p.type == AnimatorControllerParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            holds = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is stored as a float and loses its fraction here, so 2.0 compares as
            // 2.
            holds = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::TakeTransition(const AnimatorStateTransition& t, int destination) {
    // Triggers the transition read are used up, whatever happens next.
    for (const AnimatorCondition& c : t.conditions) {
        const int index = _controller->FindParameter(c.parameterHash);
        if (index >= 0 && _controller->Parameters()[static_cast<std::size_t>(index)].type ==
                              AnimatorControllerParameterType::Trigger)
            _values[static_cast<std::size_t>(index)].b = false;
    }
    const std::uint64_t binding = _bindings;
    ForEachBehaviour(_state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateExit(*this, info, 0);
    });
    if (_bindings != binding || !IsLive())
        return;
    // Switched only after the exit callbacks, so those still see the old state and its time.
    _state = destination;
    _stateTime = 0.0;
    // The enter callbacks run just below, so a pending flag left set would run them again next
    // pass. A Play made during OnStateExit is overridden by this transition, while one made during
    // OnStateEnter stays pending.
    _pendingEnter = false;
    ForEachBehaviour(_state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateEnter(*this, info, 0);
    });
}

void Animator::Evaluate(float deltaTime) {
    if (!_controller || _state < 0)
        return;
    const std::uint64_t binding = _bindings;
    if (_pendingEnter) {
        // Cleared before the callbacks, so that a Play made inside them can set it again.
        _pendingEnter = false;
        ForEachBehaviour(_state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
            b.OnStateEnter(*this, info, 0);
        });
        if (_bindings != binding || !IsLive())
            return;
    }
    const AnimatorState& current = _controller->States()[static_cast<std::size_t>(_state)];
    // The two speeds multiply: 0.5 seconds at animator speed 2 and state speed 1.5 advances the
    // state by 1.5 seconds.
    _stateTime += static_cast<double>(deltaTime) * _speed * current.speed;
    ForEachBehaviour(_state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& info) {
        b.OnStateUpdate(*this, info, 0);
    });
    // A behaviour that called Play has already chosen the next state, so no transition is tested
    // until that state has been entered.
    if (_bindings != binding || !IsLive() || _pendingEnter)
        return;
    // One transition per pass: the "any state" list first, then the current state's own.
    for (const AnimatorStateTransition& t : _controller->AnyStateTransitions()) {
        const int to = _controller->FindState(t.destinationHash);
        // Without the self test, a condition that stays true would restart the state on every
        // pass.
        if (to < 0 || (to == _state && !t.canTransitionToSelf) || !Holds(t))
            continue;
        TakeTransition(t, to);
        return;
    }
    for (const AnimatorStateTransition& t : current.transitions) {
        // A state's own transition may lead back to itself, which restarts it with exit and enter
        // calls.
        const int to = _controller->FindState(t.destinationHash);
        if (to < 0 || !Holds(t))
            continue;
        TakeTransition(t, to);
        return;
    }
}

} // namespace Engine
