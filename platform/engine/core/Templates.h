// Templates: registered builders that make a fresh object tree. Instantiate runs one and then wakes
// the whole tree at once, so components find their siblings in Awake. A builder that throws makes
// nothing: the part it built is destroyed unwoken and Instantiate returns null, with an error.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    // Process-wide; registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    [[nodiscard]] static bool Exists(std::string_view name);
    [[nodiscard]] static const Builder* Find(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
};

} // namespace Engine
