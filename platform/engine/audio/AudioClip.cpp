// The process-wide clip library (clips are assets; they outlive any one runtime).
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Library() {
    // Built on first use, so clips can be registered during static initialization. The transparent
    // std::less<> lets Load search with a string_view without building a string.
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, float length) {
    // Create gets a copy of the name, since the name itself is moved into the map key on the next
    // line.
    auto clip = Create(name, length);
    Library()[std::move(name)] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    const auto& clips = Library();
    auto it = clips.find(name);
    if (it == clips.end()) {
        Log::Error("Audio clip not found: " + std::string(name));
        return nullptr;
    }
    return it->second;
}

void AudioClip::ClearLibrary() {
    // Drops only the library's references; a clip still held by a source or voice lives on.
    Library().clear();
}

} // namespace Engine
