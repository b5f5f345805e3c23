// ValueTween<T>: a tween of one value reached through a getter and a setter. Every transform, colour,
// alpha and blend-shape tween is one of these (rotations and jumps have their own cores).
#pragma once

#include "engine/tween/TweenArithmetic.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <optional>
#include <utility>

namespace Engine {

template <class T> class ValueTween final : public TweenCore {
public:
    using Math = TweenArithmetic<T>;

    ValueTween(TweenManager& owner, std::function<T()> getter, std::function<void(T)> setter, T end)
        : TweenCore(owner), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // Starts from this value instead of reading the getter when the turn comes.
    std::optional<T> from;

protected:
    void Capture() override {
        _start = from ? *from : _getter();
        _change = relative ? _end : Math::Difference(_end, _start);
    }
    void Render(int loopIndex, double fraction) override {
        const float k = LeafEase(loopIndex, fraction) + static_cast<float>(Increments(loopIndex));
        _setter(Math::Offset(_start, _change, k));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _change{};
};

} // namespace Engine
