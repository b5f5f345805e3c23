// AnimatorController: a small state graph defined in code and shared by every animator that plays it:
// parameters with defaults, states (the first added is the entry state unless set), transitions per
// state and "any state" transitions, which are checked first.
//
//     auto c = std::make_shared<AnimatorController>("Passenger");
//     c->AddInteger("AnimationState");
//     c->AddState("Idle");
//     c->AddState("Move");
//     c->AddAnyStateTransition("Move", {AnimatorCondition::Equals("AnimationState", 2)});
//
// References returned by the Add functions stay valid until the controller is destroyed (states) or
// until the next transition is added to the same list (transitions).
#pragma once

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "AnimatorController") : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerParameter& AddInteger(std::string name, int defaultValue = 0);
    AnimatorControllerParameter& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorControllerParameter& AddBool(std::string name, bool defaultValue = false);
    AnimatorControllerParameter& AddTrigger(std::string name);

    AnimatorState& AddState(std::string name, float length = 1.0f, bool loop = true);
    AnimatorStateTransition& AddTransition(std::string_view from, std::string to,
                                           std::vector<AnimatorCondition> conditions = {});
    AnimatorStateTransition& AddAnyStateTransition(std::string to,
                                                   std::vector<AnimatorCondition> conditions = {});
    void SetEntryState(std::string_view name);

    [[nodiscard]] int EntryState() const { return _entry; }
    [[nodiscard]] int FindState(int nameHash) const;
    [[nodiscard]] int FindParameter(int nameHash) const;
    [[nodiscard]] const std::deque<AnimatorState>& States() const { return _states; }
    [[nodiscard]] const std::deque<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    [[nodiscard]] const std::vector<AnimatorStateTransition>& AnyStateTransitions() const {
        return _anyState;
    }

private:
    AnimatorStateTransition MakeTransition(std::string to, std::vector<AnimatorCondition> conditions) const;

    std::string _name;
    std::deque<AnimatorControllerParameter> _parameters;
    std::deque<AnimatorState> _states;
    std::vector<AnimatorStateTransition> _anyState;
    std::unordered_map<int, int> _stateIndex;
    std::unordered_map<int, int> _parameterIndex;
    int _entry = -1;
    AnimatorStateTransition _discarded; // what AddTransition hands back for an unknown state
};

} // namespace Engine
