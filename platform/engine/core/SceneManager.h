// Scenes by name: builders are registered once; loads are single (every other scene but the kept
// objects goes) or additive, synchronous (applied at the end of the frame, never under the caller's
// stack) or asynchronous with held activation. Names compare case-insensitively.
#pragma once

#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Builders are process-wide; the first registered scene is the first scene of the build.
    static void Register(const std::string& name, Builder builder);
    [[nodiscard]] static bool IsRegistered(std::string_view name);
    [[nodiscard]] static std::vector<std::string> RegisteredNames();

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name);

    [[nodiscard]] static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    [[nodiscard]] static Scene* GetSceneByName(std::string_view name);
    [[nodiscard]] static int SceneCount();
    [[nodiscard]] static std::vector<Scene*> LoadedScenes();

    // Fires after a scene has activated (its objects awake and enabled).
    static Event<Scene&>& SceneLoaded();

    // Runs every load whose time has come; called by the runtime at the end of each frame.
    static void ProcessEndOfFrame();
    [[nodiscard]] static bool NamesEqual(std::string_view a, std::string_view b);
};

} // namespace Engine
