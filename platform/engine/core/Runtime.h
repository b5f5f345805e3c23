// Runtime: the engine instance. It owns every object, runs the lifecycle in its fixed order and steps
// frames on a real or virtual clock. One runtime is current at a time; tests make a fresh one each.
//
// A frame: input -> fixed steps (FixedUpdate, physics, triggers) -> start pass -> updates -> resumed
// routines -> delayed calls -> tweens -> animators -> late updates -> camera rig -> audio -> draw ->
// end of frame (pending scene loads, deferred destroys, end-of-frame waits, store commit).
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class AsyncOperation;
class Collider;
class MainThreadQueue;

enum class FramePhase {
    Input,
    FixedStep,
    Tweens,
    Animators,
    CameraRig,
    Audio,
    Draw,
    EndOfFrame,
    // Runs instead of a game frame while the app is paused (full-screen ads, background).
    WhilePaused,
    Count
};

// Engine-owned services (physics world, tween manager, input state ...) live as long as the runtime.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
};

// Lets engine systems call the protected hooks of behaviours, guarded like every other engine call.
struct HookAccess {
    static void TriggerEnter(Behaviour& b, Collider& other);
    static void TriggerExit(Behaviour& b, Collider& other);
};

class Runtime {
public:
    struct Options {
        bool virtualClock = true;
        double frameTime = 1.0 / 60.0; // virtual clock step
        float fixedDeltaTime = 0.02f;
        int maxFixedStepsPerFrame = 5;
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static Runtime* TryCurrent();

    // One frame, or n of them.
    void Step();
    void StepFrames(int n);
    // Steps until the predicate holds or maxFrames have run; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    // Steps frames until at least this many seconds of clock time have passed.
    void StepSeconds(double seconds);

    // Quit signals, then deactivation and destruction of every object, then the final commit.
    void Shutdown();
    [[nodiscard]] bool IsShutDown() const { return _shutDown; }

    // Pause and focus as the platform reports them (a full-screen ad, the app going to background).
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    [[nodiscard]] bool IsPaused() const { return _paused; }

    [[nodiscard]] FrameClock& Clock() { return *_clock; }
    // The virtual clock, or null when the runtime runs on the real clock.
    [[nodiscard]] VirtualClock* Virtual() { return _virtual; }

    // Hooks that engine systems add for their phase of the frame.
    std::size_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(FramePhase phase, std::size_t id);

    template <class S> S& Get() {
        auto it = _systemIndex.find(std::type_index(typeid(S)));
        if (it != _systemIndex.end())
            return static_cast<S&>(*_systems[it->second]);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        _systemIndex.emplace(std::type_index(typeid(S)), _systems.size());
        _systems.push_back(std::move(owned));
        return ref;
    }
    template <class S> [[nodiscard]] S* Find() {
        auto it = _systemIndex.find(std::type_index(typeid(S)));
        return it == _systemIndex.end() ? nullptr : static_cast<S*>(_systems[it->second].get());
    }

    [[nodiscard]] MainThreadQueue& MainThread() { return *_mainThread; }

    // Calls f, logging an exception with the object's name instead of letting it escape.
    template <class F> static void Guard(const Object* context, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(context, what, e.what());
        } catch (...) {
            LogException(context, what, "unknown exception");
        }
    }

    // Objects -----------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    [[nodiscard]] Scene* KeptScene() const { return _keptScene; }

    // Lifecycle steps are held while a construction scope is open (template instantiation and scene
    // building) and run in creation order when the outermost scope closes.
    void BeginConstruction();
    void EndConstruction();

    // Routines and delayed calls ---------------------------------------------------------------
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(Behaviour& owner);
    void AddInvoke(Behaviour& owner, const std::string& name, float delay, float rate,
                   std::function<void()> fn);
    void CancelInvokes(const Behaviour& owner, const std::string* name);
    [[nodiscard]] bool HasInvokes(const Behaviour& owner, const std::string* name) const;
    [[nodiscard]] std::size_t WaitingRoutineCount() const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;
    friend class Time;

    struct TimeState {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        double fixedAccumulator = 0.0;
        std::uint64_t frameCount = 0;
        double lastClock = 0.0;
        bool restartClock = true;
        bool inFixedStep = false;
    };

    struct RoutineEntry {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::shared_ptr<RoutineState> state;
        std::uint64_t id = 0;
        bool running = false;
    };

    struct InvokeEntry {
        Behaviour* owner = nullptr;
        std::string name;
        double due = 0.0;
        float rate = -1.0f;
        std::function<void()> fn;
        bool cancelled = false;
    };

    struct DelayedDestroy {
        Ref<GameObject> object;
        double due = 0.0;
    };

    static void LogException(const Object* context, const char* what, const char* message);

    GameObject* NewObject(std::string name, bool active, Transform* parent);
    void RegisterComponent(GameObject& owner, Component& component);
    // Brings every component of this subtree to the live state its flags ask for.
    void Refresh(GameObject& root);
    void RefreshOne(GameObject& object);
    void SetComponentLive(Component& c, bool live);
    void QueueStart(Behaviour& b);
    void RunStartPass();
    void RunFixedSteps();
    void RunUpdates(bool late);
    void ResumeRoutines(bool endOfFrame);
    bool RoutineReady(const Routine::promise_type& p, bool endOfFrame) const;
    void Resume(std::size_t index);
    void RunInvokes();
    void RunPhase(FramePhase phase);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ForgetComponent(Component& component);
    void CompactRegistries();
    void AdvanceTime();
    void SendApplicationSignal(const std::function<void(Behaviour&)>& signal);
    void CommitStore();

    Options _options;
    std::unique_ptr<FrameClock> _clock;
    VirtualClock* _virtual = nullptr;
    TimeState _time;
    std::unique_ptr<MainThreadQueue> _mainThread;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Behaviour*> _behaviours; // creation order; null once destroyed
    // The behaviours with a body for each frame hook, in the same order; null once destroyed.
    std::vector<Behaviour*> _updaters;
    std::vector<Behaviour*> _lateUpdaters;
    std::vector<Behaviour*> _fixedUpdaters;
    std::vector<Behaviour*> _startQueue;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<Ref<GameObject>> _pendingActivation;
    int _constructionDepth = 0;
    std::uint64_t _nextSerial = 1;
    bool _registriesDirty = false;

    std::vector<RoutineEntry> _routines;
    std::uint64_t _nextRoutineId = 1;
    std::vector<InvokeEntry> _invokes;

    std::vector<std::vector<std::pair<std::size_t, std::function<void()>>>> _hooks;
    std::size_t _nextHookId = 1;

    std::vector<std::unique_ptr<RuntimeSystem>> _systems;
    std::unordered_map<std::type_index, std::size_t> _systemIndex;

    // Scenes.
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _keptScene = nullptr;
    Scene* _buildScene = nullptr;
    struct PendingLoad;
    std::vector<std::shared_ptr<PendingLoad>> _pendingLoads;
    int _nextSceneHandle = 1;

    bool _paused = false;
    bool _shutDown = false;
    bool _inFrame = false;
    Runtime* _previous = nullptr;
};

// Free functions in the platform's style.
GameObject* Instantiate(const std::string& templateName);
GameObject* Instantiate(const std::string& templateName, Transform* parent);
GameObject* Instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(GameObject* object);

} // namespace Engine
