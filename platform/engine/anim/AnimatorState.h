// AnimatorState: a state of an animator controller: a name, a length and loop flag for its normalized
// time, a playback speed, its outgoing transitions and the behaviours each animator instantiates.
#pragma once

#include "engine/anim/AnimatorStateTransition.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct AnimatorState {
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    float length = 1.0f;
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<BehaviourFactory> behaviours;

    // Adds a behaviour; each bound animator makes its own copy from these arguments.
    template <class T, class... A> AnimatorState& AddBehaviour(A... args) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        behaviours.emplace_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
};

} // namespace Engine
