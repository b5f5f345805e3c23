// Scaled time, so a paused game holds the bar.
#include "desktop/DemoLoadingBar.h"

#include "engine/core/Time.h"

#include <cmath>
#include <string>

namespace Desktop {

void DemoLoadingBar::Update() {
    _elapsed += Engine::Time::DeltaTime();
    const float t = duration > 0.0f ? std::fmod(_elapsed, duration) / duration : 1.0f;
    if (Engine::Image* image = fill.Get())
        image->SetFillAmount(t);
    if (Engine::Text* text = label.Get())
        text->SetText("Loading " + std::to_string(static_cast<int>(t * 100.0f)) + "%");
}

} // namespace Desktop
