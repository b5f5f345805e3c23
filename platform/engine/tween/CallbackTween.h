// CallbackTween: a tween that moves nothing; a delayed call is one with its completion callback set.
#pragma once

#include "engine/tween/TweenCore.h"

namespace Engine {

class CallbackTween final : public TweenCore {
public:
    explicit CallbackTween(TweenManager& owner) : TweenCore(owner) {}

protected:
    void Render(int, double) override {}
};

} // namespace Engine
