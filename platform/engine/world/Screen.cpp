// Per-runtime screen size.
#include "engine/world/Screen.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {

// Keeps the screen size and dpi as a runtime system, which the static `Screen` methods look up
// through `State` on each call. Without a current runtime the getters return the defaults and the
// setters do nothing.
struct ScreenState : RuntimeSystem {
    explicit ScreenState(Runtime&) {}
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 96.0f;
};

ScreenState* State() {
    Runtime* r = Runtime::TryCurrent();
    return r ? &r->Get<ScreenState>() : nullptr;
}
} // namespace

int Screen::Width() {
    const ScreenState* s = State();
    return s ? s->width : kDefaultWidth;
}

int Screen::Height() {
    const ScreenState* s = State();
    return s ? s->height : kDefaultHeight;
}

void Screen::SetSize(int width, int height) {
    if (ScreenState* s = State()) {
        // The minimum of one keeps `Aspect` from dividing by zero: `SetSize(0, -5)` stores 1 x 1.
        s->width = std::max(1, width);
        s->height = std::max(1, height);
    }
}

float Screen::Dpi() {
    const ScreenState* s = State();
    return s ? s->dpi : 96.0f;
}

void Screen::SetDpi(float dpi) {
    if (ScreenState* s = State())
        s->dpi = dpi;
}

} // namespace Engine
