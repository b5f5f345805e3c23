/*
 * Builds the graph that animators later read by index. Names are hashed as they are added, and two
 * maps lead from a hash to a position in the state and parameter lists; nothing is ever removed,
 * so those positions stay valid. A transition's source state must already exist, but its
 * destination and parameters are kept as hashes and looked up only when an animator evaluates it,
 * so they may be added afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace Engine {

// Duplicates are detected by hash, so the existing parameter is returned with its own type, even
// if the second call asked for another.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type) {
    // Hashed first, because the name is moved away further down.
    const int hash = Animator::StringToHash(name);
    if (auto it = _parameterIndex.find(hash); it != _parameterIndex.end()) {
        Log::Warning("AnimatorController " + _name + ": parameter '" + name +
                     "' is defined twice; the first stays");
        return _parameters[static_cast<std::size_t>(it->second)];
    }
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.nameHash = hash;
    p.type = type;
    // The size before the push is the index the new parameter will get, so the two steps must keep
    // this order.
    _parameterIndex.emplace(hash, static_cast<int>(_parameters.size()));
    _parameters.push_back(std::move(p));
    return _parameters.back();
}

AnimatorControllerParameter& AnimatorController::AddInteger(std::string name, int defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Int);
    p.defaultInt = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::AddFloat(std::string name, float defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Float);
    p.defaultFloat = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::AddBool(std::string name, bool defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorControllerParameterType::Bool);
    p.defaultBool = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
}

// Adding a known name returns the existing state and ignores the new length and loop setting.
AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    const int hash = Animator::StringToHash(name);
    if (auto it = _stateIndex.find(hash); it != _stateIndex.end()) {
        Log::Warning("AnimatorController " + _name + ": state '" + name +
                     "' is defined twice; the first stays");
        return _states[static_cast<std::size_t>(it->second)];
    }
    AnimatorState s;
    // Built before the name is moved. This hash only serves name checks on a state; the index
    // below holds the short one.
    s.fullPathHash = Animator::StringToHash("Base Layer." + name);
    s.name = std::move(name);
    s.nameHash = hash;
    s.length = length;
    s.loop = loop;
    _stateIndex.emplace(hash, static_cast<int>(_states.size()));
    // Only the first state finds no entry set, so later ones leave the choice alone.
    if (_entry < 0)
        _entry = static_cast<int>(_states.size());
    _states.push_back(std::move(s));
    return _states.back();
}

// Neither the destination nor the parameters are checked here. An unknown destination makes
// animators skip the transition, and an unknown parameter keeps it from firing.
AnimatorStateTransition AnimatorController::MakeTransition(std::string to,
                                                           std::vector<AnimatorCondition> conditions) const {
    AnimatorStateTransition t;
    t.destinationHash = Animator::StringToHash(to);
    t.destination = std::move(to);
    for (AnimatorCondition& c : conditions)
        c.parameterHash = Animator::StringToHash(c.parameter);
    t.conditions = std::move(conditions);
    return t;
}

AnimatorStateTransition& AnimatorController::AddTransition(std::string_view from, std::string to,
                                                           std::vector<AnimatorCondition> conditions) {
    const int index = FindState(Animator::StringToHash(from));
    if (index < 0) {
        Log::Error("AnimatorController " + _name + ": no state '" + std::string(from) +
                   "' for a transition; the transition is dropped");
        // The caller still gets a reference it can set options on, but no animator reads this
        // transition, and the next failed call overwrites it.
        _discarded = MakeTransition(std::move(to), std::move(conditions));
        return _discarded;
    }
    auto& list = _states[static_cast<std::size_t>(index)].transitions;
    list.push_back(MakeTransition(std::move(to), std::move(conditions)));
    return list.back();
}

AnimatorStateTransition&
AnimatorController::AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions) {
    // Order of adding is priority: animators take the first transition in this list that can fire.
    _anyState.push_back(MakeTransition(std::move(to), std::move(conditions)));
    return _anyState.back();
}

// An unknown name leaves the earlier entry state in place. Animators already bound notice a change
// only when they rebind.
void AnimatorController::SetEntryState(std::string_view name) {
    const int index = FindState(Animator::StringToHash(name));
    if (index < 0) {
        Log::Error("AnimatorController " + _name + ": no state '" + std::string(name) + "' to enter first");
        return;
    }
    _entry = index;
}

// Returns the state's index, or -1 if there is none, which callers must test before indexing.
int AnimatorController::FindState(int nameHash) const {
    auto it = _stateIndex.find(nameHash);
    return it == _stateIndex.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = _parameterIndex.find(nameHash);
    return it == _parameterIndex.end() ? -1 : it->second;
}

} // namespace Engine
