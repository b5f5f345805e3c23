// The shared RandomState behind Random.
#include "engine/util/Random.h"

#include <random>

namespace Engine {

namespace {
// Holds the one generator that every Random call uses, seeded from the machine on first use. Seed
// and SetState replace it whole, while State returns a copy, so later draws don't alter a saved
// state.
RandomState& Shared() {
    static RandomState state{std::random_device{}()};
    return state;
}
} // namespace

void Random::Seed(uint32_t seed) {
    Shared() = RandomState{seed};
}
int Random::Range(int min, int max) {
    return Shared().Range(min, max);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::Value() {
    return Shared().Value();
}
RandomState Random::State() {
    return Shared();
}
void Random::SetState(const RandomState& state) {
    Shared() = state;
}

} // namespace Engine
