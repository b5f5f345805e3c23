// The layer-name table.
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace Engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

// Slots not set here, 3 and 6 to 31, stay empty strings, which is how LayerToName reports an
// unnamed layer.
NameTable BuiltInNames() {
    NameTable t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

// The table is built on first use, so a call made during static initialisation still finds the
// built-in names. The reference lets SetLayerName and ResetLayerNames edit the one shared table.
NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

} // namespace

// An unknown name gives -1, which Bit turns into 0. With the built-in names, "Default" and "UI"
// give 1 | 32 = 33.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names)
        mask |= Bit(NameToLayer(n));
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Otherwise an empty name would match the first unnamed slot.
    if (name.empty())
        return -1;
    const NameTable& t = Names();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (t[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer index " + std::to_string(layer) + " is outside 0-31; its name was not set");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

} // namespace Engine
