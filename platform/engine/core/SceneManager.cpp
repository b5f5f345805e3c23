/*
 * Applies scene changes in two stages: load and unload calls only queue a request on the current
 * runtime, and ProcessEndOfFrame later takes the requests that are due and carries them out in one
 * construction scope. Builders and the loaded event are process-wide, while scenes, the queue and
 * the active scene belong to the runtime, so a new runtime sees old registrations but not old
 * scenes. A Scene keeps no object list; its members are found by scanning the runtime's objects
 * for a matching GetScene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cctype>

namespace Engine {

// One queued request. It is shared, so it lives on in the batch being applied after it has left
// the queue.
struct Runtime::PendingLoad {
    bool unload = false;
    bool async = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperationPtr op;
    // Unloading clears _loaded but leaves the Scene in _scenes, so this pointer holds even if an
    // earlier request in the batch unloaded the same scene.
    Scene* target = nullptr; // for unloads
    std::uint64_t requestedFrame = 0;
};

namespace {
struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

// Built on the first call, so a registration made during static initialisation elsewhere finds a
// ready list.
std::vector<Registered>& Builders() {
    static std::vector<Registered> builders;
    return builders;
}

// The result points into the vector and is good only until a new name is registered, which may
// move the elements.
const Registered* FindBuilder(std::string_view name) {
    for (const auto& r : Builders())
        if (SceneManager::NamesEqual(r.name, name))
            return &r;
    return nullptr;
}

// Shared by every runtime in the process, so a subscription is not tied to the runtime that was
// current when it was made.
Event<Scene&>& LoadedEvent() {
    static Event<Scene&> e;
    return e;
}
} // namespace

// The size test comes first because std::equal reads as many characters of b as a has. The casts
// matter too: tolower is undefined for a negative char.
bool SceneManager::NamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& r : Builders())
        if (NamesEqual(r.name, name)) {
            // Replaces the builder in place, so the entry keeps its position and first spelling:
            // registering "menu" after "Menu" leaves the name "Menu".
            r.builder = std::move(builder);
            return;
        }
    Builders().push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> out;
    for (const auto& r : Builders())
        out.push_back(r.name);
    return out;
}

Event<Scene&>& SceneManager::SceneLoaded() {
    return LoadedEvent();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Runtime& rt = Runtime::Current();
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return;
    }
    auto p = std::make_shared<Runtime::PendingLoad>();
    p->name = std::string(name);
    p->mode = mode;
    // The caller never sees this operation, but ProcessEndOfFrame marks one done for each request
    // it applies, so it must not be null.
    p->op = std::make_shared<AsyncOperation>();
    p->requestedFrame = rt._time.frameCount;
    rt._pendingLoads.push_back(std::move(p));
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Runtime& rt = Runtime::Current();
    auto op = std::make_shared<AsyncOperation>();
    if (!FindBuilder(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        // Handing back a finished operation keeps a caller that waits on it from waiting forever.
        op->MarkDone();
        return op;
    }
    auto p = std::make_shared<Runtime::PendingLoad>();
    p->async = true;
    p->name = std::string(name);
    p->mode = mode;
    p->op = op;
    p->requestedFrame = rt._time.frameCount;
    rt._pendingLoads.push_back(std::move(p));
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name) {
    Runtime& rt = Runtime::Current();
    auto op = std::make_shared<AsyncOperation>();
    // The name is resolved now, not when the unload runs. A scene whose load is still queued is
    // not found, and of two loaded scenes with one name the earlier is chosen.
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("Unload: scene '" + std::string(name) + "' is not loaded");
        op->MarkDone();
        return op;
    }
    auto p = std::make_shared<Runtime::PendingLoad>();
    p->unload = true;
    p->async = true;
    p->name = scene->Name();
    p->target = scene;
    p->op = op;
    p->requestedFrame = rt._time.frameCount;
    rt._pendingLoads.push_back(std::move(p));
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return Runtime::Current()._activeScene;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == Runtime::Current()._keptScene)
        return false;
    Runtime::Current()._activeScene = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : Runtime::Current()._scenes)
        if (s->IsLoaded() && s.get() != Runtime::Current()._keptScene && NamesEqual(s->Name(), name))
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (const auto& s : Runtime::Current()._scenes)
        if (s->IsLoaded() && s.get() != Runtime::Current()._keptScene)
            out.push_back(s.get());
    return out;
}

int SceneManager::SceneCount() {
    return static_cast<int>(LoadedScenes().size());
}

namespace {
// Roots are collected before the first is destroyed, because destruction may change the object
// list being walked. Children are not listed, as they are expected to go with their root.
void UnloadScene(Runtime& rt, Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : rt.Objects())
        if (o && o->GetScene() == &scene && !o->GetTransform().Parent())
            roots.emplace_back(o.get());
    for (auto& r : roots)
        rt.DestroyImmediate(r.Get());
}
} // namespace

// Works in two passes: take the due requests off the front of the queue, then apply them. The
// queue is trimmed before any builder or event handler runs, so a load they request waits for a
// later call.
void SceneManager::ProcessEndOfFrame() {
    Runtime& rt = Runtime::Current();
    if (rt._pendingLoads.empty())
        return;
    const std::uint64_t frame = rt._time.frameCount;

    // Loads run in request order; a held load holds every later one, as on the platform.
    std::vector<std::shared_ptr<Runtime::PendingLoad>> ready;
    // Ends as the number of requests to take. With a plain load A, an async load B asked for this
    // frame and a plain load C, the loop stops at 1: A runs now, B and C wait.
    std::size_t i = 0;
    for (; i < rt._pendingLoads.size(); ++i) {
        auto& p = rt._pendingLoads[i];
        if (p->async && p->requestedFrame == frame && !p->unload)
            break; // a background load takes at least one frame
        if (!p->unload && p->async) {
            // Set before the activation check, so a held load shows 0.9 for as long as it is held.
            p->op->_progress = 0.9f;
            if (!p->op->AllowSceneActivation())
                break;
        }
        ready.push_back(p);
    }
    rt._pendingLoads.erase(rt._pendingLoads.begin(),
                           rt._pendingLoads.begin() + static_cast<std::ptrdiff_t>(i));
    if (ready.empty())
        return;

    std::vector<std::pair<Scene*, std::shared_ptr<Runtime::PendingLoad>>> built;
    // One scope spans the whole batch, so objects of the first scene do not wake before the last
    // scene is built.
    rt.BeginConstruction();
    for (auto& p : ready) {
        if (p->unload) {
            UnloadScene(rt, *p->target);
            p->target->_loaded = false;
            if (rt._activeScene == p->target) {
                // Falls back to the loaded scene that was added first, or to null if none is left.
                rt._activeScene = nullptr;
                for (const auto& s : rt._scenes)
                    if (s->IsLoaded() && s.get() != rt._keptScene) {
                        rt._activeScene = s.get();
                        break;
                    }
            }
            // The null scene means no loaded event is raised, yet the operation is still marked
            // done below.
            built.emplace_back(nullptr, p);
            continue;
        }
        const Registered* reg = FindBuilder(p->name);
        if (!reg)
            continue;
        // This also clears scenes built earlier in the same batch. Load calls made during the
        // destruction only queue, so _scenes does not change while it is walked.
        if (p->mode == LoadSceneMode::Single) {
            for (const auto& s : rt._scenes)
                if (s->IsLoaded() && s.get() != rt._keptScene) {
                    UnloadScene(rt, *s);
                    s->_loaded = false;
                }
        }
        auto scene = std::make_unique<Scene>(reg->name, rt._nextSceneHandle++);
        scene->_loaded = true;
        Scene* raw = scene.get();
        rt._scenes.push_back(std::move(scene));
        // An additive load takes over as active scene only when there is no loaded one to keep.
        if (p->mode == LoadSceneMode::Single || !rt._activeScene || !rt._activeScene->IsLoaded())
            rt._activeScene = raw;
        // Guard swallows what the builder throws, so the old build scene is put back even then. A
        // scene whose builder failed stays loaded with whatever it had made.
        Scene* previousBuild = rt._buildScene;
        rt._buildScene = raw;
        Runtime::Guard(nullptr, ("building scene " + reg->name).c_str(), [&] { reg->builder(); });
        rt._buildScene = previousBuild;
        built.emplace_back(raw, p);
    }
    // Every creation and activation step of the scenes that activate together runs here, before
    // any of their start steps.
    rt.EndConstruction();
    // Handlers run before their own operation is done, so code waiting on the operation resumes
    // after them.
    for (auto& [scene, p] : built) {
        if (scene)
            LoadedEvent().Invoke(*scene);
        p->op->MarkDone();
    }
}

// Leaves out objects already waiting to be destroyed, which UnloadScene does not.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : Runtime::Current().Objects())
        if (o && o->GetScene() == this && !o->GetTransform().Parent() && !o->IsPendingDestroy())
            out.push_back(o.get());
    return out;
}

} // namespace Engine
