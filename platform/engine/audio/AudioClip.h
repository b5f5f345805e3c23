// AudioClip: a named sound of known length. Clips are shared, immutable assets. The clip library maps
// names to clips: the asset loader fills it from assets/Audio, and tests register their own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, float length)
        : _name(std::move(name)), _length(length < 0.0f ? 0.0f : length) {}

    [[nodiscard]] static std::shared_ptr<const AudioClip> Create(std::string name, float length);

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Seconds at pitch 1.
    [[nodiscard]] float Length() const { return _length; }

    // The library. Registering a name again replaces its clip.
    static std::shared_ptr<const AudioClip> Register(std::string name, float length);
    // The clip of that name, or null with a logged error.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Load(std::string_view name);
    static void ClearLibrary();

private:
    std::string _name;
    float _length;
};

} // namespace Engine
