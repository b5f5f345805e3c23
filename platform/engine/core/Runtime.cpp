/*
 * Drives the engine one frame at a time and owns what it runs: objects, routines, delayed calls
 * and phase hooks. Step advances the clock, then runs fixed steps, starts, updates, routines and
 * drawing in a set order, and leaves destruction and clean-up to the end. Callbacks may add or
 * destroy things while a list is being walked, so the loops that call them go by index, dead
 * registry entries are nulled or flagged, and CompactRegistries erases them last. New components
 * wake through RefreshOne, held back while a construction is open.
 */
#include "engine/core/Runtime.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/Prefs.h"
#include "engine/util/MainThreadQueue.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace Engine {

namespace {
// Not owned. Runtimes can nest: each constructor saves the previous one and its destructor puts it
// back.
Runtime* g_current = nullptr;
} // namespace

// Construction ------------------------------------------------------------------------------------

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options) : _options(options) {
    if (options.virtualClock) {
        auto v = std::make_unique<VirtualClock>(options.frameTime);
        _virtual = v.get();
        _clock = std::move(v);
    } else {
        _clock = std::make_unique<RealClock>();
    }
    _time.fixedDeltaTime = options.fixedDeltaTime;
    _time.lastClock = _clock->Now();
    _hooks.resize(static_cast<std::size_t>(FramePhase::Count));
    _mainThread = std::make_unique<MainThreadQueue>();
    _previous = g_current;
    g_current = this;
    auto kept = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    kept->_loaded = true;
    // The scene list owns this scene; the plain pointer is what DontDestroyOnLoad assigns to
    // objects.
    _keptScene = kept.get();
    _scenes.push_back(std::move(kept));
}

Runtime::~Runtime() {
    // Does nothing if Shutdown has already run, so an explicit call beforehand is fine.
    Shutdown();
    // Systems go after every object, in reverse order of creation.
    while (!_systems.empty())
        _systems.pop_back();
    // If a newer runtime is current, it stays current.
    if (g_current == this)
        g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current)
        throw std::logic_error("no engine runtime is running");
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

// Builds one line such as "Exception in Start of Player: bad index"; the "of" part is left out
// when there is no context object.
void Runtime::LogException(const Object* context, const char* what, const char* message) {
    std::string text = std::string("Exception in ") + what;
    if (context)
        text += " of " + context->Name();
    text += ": ";
    text += message;
    Log::Error(text, context);
}

// Goes through Guard like the lifecycle hooks, so the behaviour and the hook name travel with the
// call.
void HookAccess::TriggerEnter(Behaviour& b, Collider& other) {
    Runtime::Guard(&b, "OnTriggerEnter", [&] { b.OnTriggerEnter(other); });
}
void HookAccess::TriggerExit(Behaviour& b, Collider& other) {
    Runtime::Guard(&b, "OnTriggerExit", [&] { b.OnTriggerExit(other); });
}

// Frame loop -------------------------------------------------------------------------------------

void Runtime::AdvanceTime() {
    _clock->BeginFrame();
    const double now = _clock->Now();
    double gap = now - _time.lastClock;
    _time.lastClock = now;
    if (_time.restartClock) {
        // First frame, or first after a pause: the gap never reaches the game as one huge frame.
        gap = _virtual ? _virtual->FrameTime() : 0.0;
        _time.restartClock = false;
    }
    // A clock that steps backwards counts as no time passed, so game time never runs in reverse
    // through the gap.
    if (gap < 0)
        gap = 0;
    _time.unscaledDeltaTime = static_cast<float>(gap);
    _time.unscaledTime += gap;
    // The cap applies before the scale, and only to game time. With a gap of 0.5, a maximum of 0.1
    // and a scale of 2, deltaTime is 0.2 while unscaledDeltaTime stays 0.5.
    const float capped = std::min(static_cast<float>(gap), _time.maximumDeltaTime);
    _time.deltaTime = capped * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.fixedAccumulator += _time.deltaTime;
    ++_time.frameCount;
}

void Runtime::Step() {
    if (_shutDown)
        return;
    if (_paused) {
        // Game frames stop; real time still runs for what waits on it outside the game.
        _clock->BeginFrame();
        // Moving lastClock along on each paused step keeps the same stretch of real time from
        // being added twice. Game time and frameCount stand still, so routines and delayed calls
        // do not advance.
        _time.unscaledTime += std::max(0.0, _clock->Now() - _time.lastClock);
        _time.lastClock = _clock->Now();
        _mainThread->Drain();
        RunPhase(FramePhase::WhilePaused);
        return;
    }
    // The order below is a contract. Starts come before updates, so a behaviour woken by input
    // gets Start and Update in the same frame, while one created during Update waits for the next
    // frame's start pass.
    _inFrame = true;
    AdvanceTime();
    RunPhase(FramePhase::Input);
    _mainThread->Drain();
    RunFixedSteps();
    RunStartPass();
    RunUpdates(false);
    ResumeRoutines(false);
    RunInvokes();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunUpdates(true);
    RunPhase(FramePhase::CameraRig);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    // End of frame.
    SceneManager::ProcessEndOfFrame();
    // Destroys wait until after drawing, so an object destroyed in Update is still there for the
    // rest of that frame. They come before the end-of-frame routines, so a destroyed owner's
    // routines do not resume.
    ProcessDestroys();
    ResumeRoutines(true);
    RunPhase(FramePhase::EndOfFrame);
    CommitStore();
    // Erasing shifts indexes, so this has to come after the loops of the frame have finished.
    CompactRegistries();
    _inFrame = false;
}

void Runtime::StepFrames(int n) {
    for (int i = 0; i < n; ++i)
        Step();
}

// The condition is tested before each step and once more after the last, so a condition that
// already holds costs no frame and maxFrames is the most that can run.
bool Runtime::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Step();
    }
    return done();
}

void Runtime::StepSeconds(double seconds) {
    // The small margin absorbs rounding: if steps of 0.1 add up to 0.9999999999999999 on a
    // one-second request, no extra frame is run.
    const double end = _clock->Now() + seconds - 1e-9;
    while (_clock->Now() < end && !_shutDown)
        Step();
}

void Runtime::RunPhase(FramePhase phase) {
    auto& list = _hooks[static_cast<std::size_t>(phase)];
    // Hooks may add hooks; only those present when the phase began run now.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, because the hook may add or remove hooks and so move or destroy the stored
        // function while it is running.
        auto hook = list[i].second;
        Guard(nullptr, "engine system", [&] { hook(); });
    }
}

// Ids come from one counter for all phases, but removal looks only in the phase it is given, so
// callers must keep both.
std::size_t Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const std::size_t id = _nextHookId++;
    _hooks[static_cast<std::size_t>(phase)].emplace_back(id, std::move(hook));
    return id;
}

void Runtime::RemovePhaseHook(FramePhase phase, std::size_t id) {
    auto& list = _hooks[static_cast<std::size_t>(phase)];
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& h) { return h.first == id; }),
               list.end());
}

void Runtime::RunFixedSteps() {
    int steps = 0;
    const double step = _time.fixedDeltaTime;
    // Runs as many whole steps as the accumulated time holds and keeps the rest. With a step of
    // 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The margin stops rounding
    // from delaying a step that is due, and a step of zero or less runs nothing instead of looping
    // forever.
    while (_time.fixedAccumulator + 1e-9 >= step && step > 0) {
        _time.fixedAccumulator -= step;
        // The time is already subtracted, so steps over the limit are lost, not postponed: with a
        // limit of 2 and 0.11 accumulated at 0.02 a step, two run, three are dropped and 0.01
        // remains.
        if (steps++ >= _options.maxFixedStepsPerFrame)
            continue; // drop what a stalled frame would otherwise pile up
        _time.inFixedStep = true;
        for (std::size_t i = 0; i < _fixedUpdaters.size(); ++i) {
            Behaviour* b = _fixedUpdaters[i];
            // A behaviour whose Start has not run yet gets no fixed update, even though fixed
            // steps come before the start pass.
            if (b && b->_started && b->IsLive())
                Guard(b, "FixedUpdate", [&] { b->FixedUpdate(); });
        }
        RunPhase(FramePhase::FixedStep);
        _time.inFixedStep = false;
    }
}

void Runtime::RunStartPass() {
    // Behaviours queued during the pass get their start later in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Behaviour* b = _startQueue[i];
        if (!b)
            continue;
        // The entry and the flag are cleared before Start runs, so the behaviour can be queued
        // again. One that is not live now is dropped here, and its next enabling queues it once
        // more.
        _startQueue[i] = nullptr;
        b->_startQueued = false;
        if (b->_started || !b->IsLive())
            continue;
        // Set before the call, so Start runs at most once even if it disables and re-enables its
        // own behaviour.
        b->_started = true;
        Guard(b, "Start", [&] { b->Start(); });
    }
    _startQueue.clear();
}

void Runtime::RunUpdates(bool late) {
    std::vector<Behaviour*>& list = late ? _lateUpdaters : _updaters;
    // The size is read on each turn because updates may add behaviours. These are visited but
    // skipped, as they have not started; destroyed ones are null.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b || !b->_started || !b->IsLive())
            continue;
        if (late)
            Guard(b, "LateUpdate", [&] { b->LateUpdate(); });
        else
            Guard(b, "Update", [&] { b->Update(); });
    }
}

void Runtime::CommitStore() {
    Prefs::CommitPending();
}

void Runtime::CompactRegistries() {
    if (!_registriesDirty)
        return;
    _registriesDirty = false;
    for (std::vector<Behaviour*>* list : {&_behaviours, &_updaters, &_lateUpdaters, &_fixedUpdaters})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    // A running entry is kept even without a handle, since Resume still has to find it by id when
    // the routine suspends.
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(),
                                   [](const RoutineEntry& r) { return !r.handle && !r.running; }),
                    _routines.end());
    _invokes.erase(
        std::remove_if(_invokes.begin(), _invokes.end(), [](const InvokeEntry& e) { return e.cancelled; }),
        _invokes.end());
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
}

// Pause, focus, shut-down -------------------------------------------------------------------------

void Runtime::SendApplicationSignal(const std::function<void(Behaviour&)>& signal) {
    // Reaches live behaviours whether or not they have started, including ones added by an earlier
    // receiver in the same walk.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->IsLive())
            signal(*b);
    }
}

void Runtime::SetPaused(bool paused) {
    if (paused == _paused || _shutDown)
        return;
    // Set before the signal goes out, so a nested call with the same value returns at once.
    _paused = paused;
    SendApplicationSignal(
        [paused](Behaviour& b) { Guard(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
    Prefs::Save(); // pause is one of the moments the store must be durable
    // The time spent paused must not reach the game as one long frame; AdvanceTime replaces the
    // first gap.
    if (!paused)
        _time.restartClock = true;
}

// Unlike SetPaused, this does not compare with an earlier value, so repeated calls with the same
// focus signal again.
void Runtime::SetFocus(bool focused) {
    if (_shutDown)
        return;
    SendApplicationSignal(
        [focused](Behaviour& b) { Guard(&b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void Runtime::Shutdown() {
    if (_shutDown)
        return;
    SendApplicationSignal(
        [](Behaviour& b) { Guard(&b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    // Set only after the quit signal, so every receiver is called while the runtime still counts
    // as running. From here on Step does nothing.
    _shutDown = true;
    // Deactivate and destroy every root, newest scene content last as it was created.
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : _objects)
        if (o && !o->GetTransform().Parent())
            roots.emplace_back(o.get());
    // Handles are used because destroying one root may run code that destroys another; such a root
    // reads as none and is skipped.
    for (auto& r : roots)
        if (GameObject* g = r.Get())
            DestroyNow(*g);
    // Destroying an owner has already stopped its routines, so this frees only frames that are
    // still suspended.
    for (auto& r : _routines)
        if (r.handle && !r.running) {
            r.handle.destroy();
            r.handle = {};
        }
    _routines.clear();
    _invokes.clear();
    RunPhase(FramePhase::EndOfFrame);
    Prefs::Save();
}

// Objects ---------------------------------------------------------------------------------------

GameObject* Runtime::NewObject(std::string name, bool active, Transform* parent) {
    // A scene under construction takes precedence over the active one. With neither, an untitled
    // scene is made and becomes active, so an object always has a scene.
    Scene* scene = _buildScene ? _buildScene : _activeScene;
    if (!scene) {
        auto s = std::make_unique<Scene>("Untitled", _nextSceneHandle++);
        s->_loaded = true;
        scene = s.get();
        _activeScene = scene;
        _scenes.push_back(std::move(s));
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* g = owned.get();
    g->_serial = _nextSerial++;
    // Assigned directly, without a refresh: no component has been added yet, so there is nothing
    // to wake.
    g->_activeSelf = active;
    _objects.push_back(std::move(owned));
    if (parent) {
        // A parent's scene overrides the one chosen above, so a child starts out in the same scene
        // as its parent.
        g->_scene = parent->GetGameObject()._scene;
        g->_transform.SetParent(parent, false);
    }
    return g;
}

void Runtime::RegisterComponent(GameObject& owner, Component& c) {
    c._gameObject = &owner;
    // Objects and components draw serials from the same counter, so a higher serial means created
    // later.
    c._serial = _nextSerial++;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        _behaviours.push_back(b);
        if (c._frameHooks & FrameHooks::Update)
            _updaters.push_back(b);
        if (c._frameHooks & FrameHooks::LateUpdate)
            _lateUpdaters.push_back(b);
        if (c._frameHooks & FrameHooks::FixedUpdate)
            _fixedUpdaters.push_back(b);
    }
    // During construction the owner is only noted, once per component. Otherwise it wakes now;
    // RefreshOne walks the owner's component list, so c must already be in it to wake here.
    if (_constructionDepth > 0)
        _pendingActivation.emplace_back(&owner);
    else
        RefreshOne(owner);
}

void Runtime::BeginConstruction() {
    ++_constructionDepth;
}

void Runtime::EndConstruction() {
    assert(_constructionDepth > 0);
    // Constructions nest: a template that instantiates another raises the depth to 2, and only the
    // outermost end wakes anything.
    if (--_constructionDepth > 0)
        return;
    // Every held object wakes in creation order.
    std::vector<Ref<GameObject>> pending;
    // Swapped out before waking, because hooks may open a new construction and fill the list
    // again.
    pending.swap(_pendingActivation);
    std::sort(pending.begin(), pending.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        const auto sa = a ? a->Serial() : 0, sb = b ? b->Serial() : 0;
        return sa < sb;
    });
    // An object queued several times is refreshed several times, but after the first pass its
    // components are awake and in the right state, so the repeats change nothing.
    for (auto& r : pending)
        if (GameObject* g = r.Get())
            RefreshOne(*g);
}

// Brings a component to the wanted state and runs the hooks for the change: Awake once, before the
// first OnEnable, then OnEnable or OnDisable only when the state really differs.
void Runtime::SetComponentLive(Component& c, bool live) {
    if (c._destroyed)
        return;
    if (live && !c._awoken) {
        c._awoken = true;
        Guard(&c, "Awake", [&] { c.Awake(); });
        // Awake may destroy the component or deactivate its object; enabling it after that would
        // undo what the hook did.
        if (c._destroyed || !c._gameObject->ActiveInHierarchy())
            return;
        // Read again after Awake, which may have changed it. A disabled component on an active
        // object therefore gets Awake but no OnEnable.
        live = c.IsEnabled();
    }
    if (live == c._live)
        return;
    // Stored before the hooks, so a nested call from OnEnable or OnDisable sees the new state and
    // does not repeat the hook.
    c._live = live;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (live) {
        Guard(&c, "OnEnable", [&] { c.OnEnable(); });
        // OnEnable may have disabled the component again, in which case no start is queued.
        if (b && !b->_started && c._live)
            QueueStart(*b);
    } else {
        if (b) {
            // Routines end before OnDisable runs, and re-enabling does not bring them back.
            StopRoutines(*b);
        }
        Guard(&c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Runtime::RefreshOne(GameObject& g) {
    if (g._destroyed)
        return;
    const bool active = g.ActiveInHierarchy();
    // Index loop: hooks may add components to this object.
    for (std::size_t i = 0; i < g._components.size(); ++i) {
        Component& c = *g._components[i];
        // True is passed even for a disabled component, because it still needs its Awake;
        // SetComponentLive then checks the enabled flag.
        if (active && !c._awoken) {
            SetComponentLive(c, true);
        } else {
            SetComponentLive(c, active && c.IsEnabled());
        }
        if (g._destroyed)
            return;
    }
}

void Runtime::Refresh(GameObject& root) {
    if (_constructionDepth > 0) {
        // During construction the whole subtree is queued, not just the root, since
        // EndConstruction refreshes single objects without descending.
        _pendingActivation.emplace_back(&root);
        for (Transform* child : root.GetTransform().Children())
            Refresh(child->GetGameObject());
        return;
    }
    // Waking the root may destroy it; the handle shows that before the children are read.
    Ref<GameObject> keep(&root);
    RefreshOne(root);
    if (!keep)
        return;
    const auto children = root.GetTransform().Children(); // copy: hooks may reparent
    for (Transform* child : children) {
        Ref<GameObject> c(&child->GetGameObject());
        if (c)
            Refresh(*c);
    }
}

void Runtime::QueueStart(Behaviour& b) {
    if (b._startQueued)
        return;
    b._startQueued = true;
    _startQueue.push_back(&b);
}

void Runtime::Destroy(GameObject* object, float delay) {
    if (!object || object->_destroyed)
        return;
    if (delay > 0.0f) {
        // A delayed destroy runs on scaled game time and leaves the pending flag clear, so an
        // earlier undelayed destroy of the same object still takes effect.
        _delayedDestroys.push_back({Ref<GameObject>(object), _time.time + delay});
        return;
    }
    if (object->_pendingDestroy)
        return;
    // The flag keeps repeated requests from queueing the object twice; it stays usable until
    // ProcessDestroys.
    object->_pendingDestroy = true;
    _destroyQueue.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->_destroyed || component->_pendingDestroy)
        return;
    component->_pendingDestroy = true;
    _componentDestroyQueue.emplace_back(component);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (object && !object->_destroyed)
        DestroyNow(*object);
}

void Runtime::DestroyImmediate(Component* component) {
    if (component && !component->_destroyed)
        DestroyComponentNow(*component);
}

void Runtime::ProcessDestroys() {
    // Entries whose object has already gone are dropped. Those that are due are handed to Destroy,
    // and the rest stay for a later frame.
    for (auto it = _delayedDestroys.begin(); it != _delayedDestroys.end();) {
        if (!it->object) {
            it = _delayedDestroys.erase(it);
        } else if (it->due <= _time.time) {
            Destroy(it->object.Get());
            it = _delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    // Destroys requested inside OnDestroy are handled in this same pass.
    for (std::size_t i = 0; i < _componentDestroyQueue.size(); ++i)
        if (Component* c = _componentDestroyQueue[i].Get())
            DestroyComponentNow(*c);
    _componentDestroyQueue.clear();
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i)
        if (GameObject* g = _destroyQueue[i].Get())
            DestroyNow(*g);
    _destroyQueue.clear();
}

void Runtime::ForgetComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        StopRoutines(*b);
        CancelInvokes(*b, nullptr);
        // Entries are nulled, not erased, because this can run in the middle of an update loop,
        // and erasing would shift the behaviours still to be visited.
        for (std::vector<Behaviour*>* list : {&_behaviours, &_updaters, &_lateUpdaters, &_fixedUpdaters})
            std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
        if (b->_startQueued)
            std::replace(_startQueue.begin(), _startQueue.end(), b, static_cast<Behaviour*>(nullptr));
        _registriesDirty = true;
    }
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c._destroyed)
        return;
    // Must come before the destroyed flag: SetComponentLive ignores destroyed components, so
    // OnDisable and the stopping of routines would be skipped.
    SetComponentLive(c, false);
    c._destroyed = true;
    // A component that never woke gets no OnDestroy, so that hook can rely on Awake having been
    // called.
    if (c._awoken)
        Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    ForgetComponent(c);
    auto& list = c._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Taken out of the list first and freed at the end of the block, so the destructor runs
        // when the list no longer holds the component.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void Runtime::DestroyNow(GameObject& g) {
    if (g._destroyed)
        return;
    // Deactivate the whole subtree first, then destroy it children first.
    const bool wasActive = g._activeSelf;
    g._activeSelf = false;
    // If the object was already inactive, nothing below it is live and the pass is skipped. This
    // also holds for the children destroyed below, whose flag is cleared before each recursive
    // call.
    if (wasActive) {
        std::vector<Ref<GameObject>> subtree;
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            subtree.emplace_back(&o);
            for (Transform* c : o.GetTransform().Children())
                collect(c->GetGameObject());
        };
        collect(g);
        for (auto& r : subtree)
            if (GameObject* o = r.Get())
                for (std::size_t i = 0; i < o->_components.size(); ++i)
                    SetComponentLive(*o->_components[i], false);
    }
    g._destroyed = true;
    // The loop ends because each child detaches itself from its parent in its own DestroyNow,
    // which shortens this list.
    while (!g.GetTransform().Children().empty()) {
        GameObject& child = g.GetTransform().Children().back()->GetGameObject();
        child._activeSelf = false;
        DestroyNow(child);
    }
    for (std::size_t i = 0; i < g._components.size(); ++i) {
        Component& c = *g._components[i];
        // The components were switched off above, so they are marked directly. Handles to them
        // still read as present during OnDestroy and turn absent only when the memory is freed.
        c._destroyed = true;
        if (c._awoken)
            Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
        ForgetComponent(c);
    }
    g.GetTransform().DetachFromParent();
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == &g; });
    if (it != _objects.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        *it = nullptr;
        _registriesDirty = true;
        // doomed goes out of scope here: the object and its components are freed, handles read absent.
    }
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // The whole tree moves, starting from its root, even when a child is passed. Only the scene
    // pointers change; parents stay as they are.
    GameObject& root = object->GetTransform().Root()->GetGameObject();
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        o._scene = _keptScene;
        for (Transform* c : o.GetTransform().Children())
            move(c->GetGameObject());
    };
    move(root);
}

// Routines ----------------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.Valid())
        return {};
    if (!owner.IsLive()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + owner.Name() +
                       "' is inactive!",
                   &owner);
        return {};
    }
    RoutineEntry entry;
    entry.handle = routine.Release();
    // Has to be set before the first resume, because awaiting a nested routine starts it under
    // this owner.
    entry.handle.promise().owner = &owner;
    entry.owner = &owner;
    entry.state = std::make_shared<RoutineState>();
    entry.id = _nextRoutineId++;
    RoutineHandle h(entry.state, entry.id);
    _routines.push_back(std::move(entry));
    Resume(_routines.size() - 1);
    return h;
}

void Runtime::Resume(std::size_t index) {
    // Copied out, since the entry may move while the routine runs. The entry is found again by id,
    // not by index.
    Routine::Handle h = _routines[index].handle;
    Behaviour* owner = _routines[index].owner;
    const std::uint64_t id = _routines[index].id;
    // While this is set, the stop functions only flag the routine, as destroying a coroutine that
    // is executing is undefined behaviour.
    _routines[index].running = true;
    h.promise().wait = WaitKind::None;
    h.resume(); // may start other routines: _routines can grow and move
    auto it =
        std::find_if(_routines.begin(), _routines.end(), [id](const RoutineEntry& r) { return r.id == id; });
    // The list can be emptied during the resume, for example by Shutdown.
    if (it == _routines.end())
        return;
    it->running = false;
    // A routine that threw is suspended at its final point, so its promise can still be read. It
    // ends up both stopped and done.
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            LogException(owner, "routine", e.what());
        } catch (...) {
            LogException(owner, "routine", "unknown exception");
        }
        it->state->stopped = true;
    }
    // Covers a normal end, an error and a routine stopped while it ran. In the last case done
    // stays false, but whoever waits on it accepts either flag.
    if (h.done() || it->state->stopped) {
        if (h.done())
            it->state->done = true;
        h.destroy();
        it->handle = {};
        _registriesDirty = true;
    }
}

// The two passes of a frame share this test: the end-of-frame pass accepts only end-of-frame
// waits, and the normal pass accepts everything else.
bool Runtime::RoutineReady(const Routine::promise_type& p, bool endOfFrame) const {
    if (endOfFrame)
        return p.wait == WaitKind::EndOfFrame;
    switch (p.wait) {
    case WaitKind::None:
    case WaitKind::Frame:
        // A routine that awaits the next frame in frame 10 resumes in frame 11 at the earliest,
        // even if the resume pass of frame 10 is still to come.
        return _time.frameCount > p.waitFrame;
    case WaitKind::ScaledSeconds:
        // A wait of zero seconds still lasts until the next frame. From a start at 2.0, a wait of
        // 0.5 with frames at 2.2, 2.4 and 2.6 ends at 2.6.
        return _time.frameCount > p.waitFrame && _time.time - p.waitStart >= p.waitSeconds - 1e-7;
    case WaitKind::RealSeconds:
        return _time.frameCount > p.waitFrame && _time.unscaledTime - p.waitStart >= p.waitSeconds - 1e-7;
    case WaitKind::Until:
        // There is no frame test, so a condition that already holds can end the wait in the same
        // frame. For WaitWhile the negation makes a false predicate the one that is ready.
        return p.predicate && ((*p.predicate)() != p.predicateNegated);
    case WaitKind::EndOfFrame:
        return false;
    case WaitKind::Operation:
        return p.operation == nullptr || p.operation->IsDone();
    case WaitKind::Routine:
        // A nested child sits later in the list than its parent, so when it finishes in the normal
        // pass the parent has been checked already and continues on the next frame.
        return !p.child || p.child->done || p.child->stopped;
    }
    return false;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass have already run to their first wait and are not checked
    // until the next pass.
    const std::size_t n = _routines.size();
    for (std::size_t i = 0; i < n && i < _routines.size(); ++i) {
        RoutineEntry& r = _routines[i];
        if (!r.handle || r.running || r.state->stopped)
            continue;
        bool ready = false;
        // The predicate is user code, hence the guard; ready changes only if the check returns a
        // value.
        Guard(r.owner, "routine wait", [&] { ready = RoutineReady(r.handle.promise(), endOfFrame); });
        if (ready)
            Resume(i);
    }
}

// Stops just the routine with this id. A nested routine it was waiting for has its own entry and
// goes on running.
void Runtime::StopRoutine(const RoutineHandle& handle) {
    if (!handle.Valid())
        return;
    for (auto& r : _routines) {
        if (r.id != handle.Id())
            continue;
        r.state->stopped = true;
        if (r.handle && !r.running) {
            r.handle.destroy();
            r.handle = {};
        }
        _registriesDirty = true;
    }
}

void Runtime::StopRoutines(Behaviour& owner) {
    for (auto& r : _routines) {
        if (r.owner != &owner)
            continue;
        r.state->stopped = true;
        if (r.handle && !r.running) {
            r.handle.destroy();
            r.handle = {};
        }
        // A running routine that stops its own owner is destroyed once it suspends (see Resume).
        _registriesDirty = true;
    }
}

std::size_t Runtime::WaitingRoutineCount() const {
    std::size_t n = 0;
    // Counts the routine being resumed too, since it keeps its handle while it runs.
    for (const auto& r : _routines)
        if (r.handle && !r.state->stopped)
            ++n;
    return n;
}

// Delayed calls ---------------------------------------------------------------------------------

void Runtime::AddInvoke(Behaviour& owner, const std::string& name, float delay, float rate,
                        std::function<void()> fn) {
    // A negative delay counts as zero. The due time is in scaled game time, and a rate of zero or
    // less means the call runs once.
    _invokes.push_back({&owner, name, _time.time + std::max(0.0f, delay), rate, std::move(fn), false});
}

// A null name cancels all of the owner's calls. They are only flagged, because a delayed call may
// cancel others while RunInvokes is walking the list.
void Runtime::CancelInvokes(const Behaviour& owner, const std::string* name) {
    for (auto& e : _invokes)
        if (e.owner == &owner && (!name || e.name == *name)) {
            e.cancelled = true;
            _registriesDirty = true;
        }
}

bool Runtime::HasInvokes(const Behaviour& owner, const std::string* name) const {
    for (const auto& e : _invokes)
        if (!e.cancelled && e.owner == &owner && (!name || e.name == *name))
            return true;
    return false;
}

void Runtime::RunInvokes() {
    // Calls added while these run wait for the next frame, even with no delay.
    const std::size_t n = _invokes.size();
    for (std::size_t i = 0; i < n && i < _invokes.size(); ++i) {
        if (_invokes[i].cancelled || _invokes[i].due > _time.time + 1e-7)
            continue;
        Behaviour* owner = _invokes[i].owner;
        auto fn = _invokes[i].fn; // the list may grow while it runs
        if (_invokes[i].rate > 0.0f) {
            // Counted from the old due time, so late frames cause no drift: due at 1.0 with a rate
            // of 0.5 and run at 1.1, the next is due at 1.5. An entry runs at most once a frame.
            _invokes[i].due += _invokes[i].rate;
        } else {
            // Flagged before the call, so HasInvokes no longer reports a one-time call while it is
            // running, and the function may schedule itself again.
            _invokes[i].cancelled = true;
            _registriesDirty = true;
        }
        Guard(owner, "delayed call", [&] { fn(); });
    }
}

// Free functions ----------------------------------------------------------------------------------

namespace {
// Builds the tree with waking held back, so no Awake runs until the template is complete. A null
// position or rotation leaves that value as created. An unknown template or a failed build gives
// null.
GameObject* InstantiateImpl(const std::string& templateName, Transform* parent, const glm::vec3* position,
                            const glm::quat* rotation) {
    const Templates::Builder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error("Instantiate: no template named '" + templateName + "'");
        return nullptr;
    }
    Runtime& rt = Runtime::Current();
    rt.BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = GameObject::Create(templateName + "(Clone)", true, parent);
        if (position)
            root->GetTransform().SetPosition(*position);
        if (rotation)
            root->GetTransform().SetRotation(*rotation);
        (*builder)(*root);
    } catch (const std::exception& e) {
        // A half-built tree would wake with parts missing: it goes before anything of it has woken.
        Log::Error("Instantiate '" + templateName + "' failed: " + e.what() + "; nothing was made");
        // Done before EndConstruction, so the queued handles read as none and nothing of the tree
        // wakes. Root is still null if creation itself failed, which DestroyImmediate accepts.
        DestroyImmediate(root);
        root = nullptr;
    }
    rt.EndConstruction();
    return root;
}
} // namespace

GameObject* Instantiate(const std::string& templateName) {
    return InstantiateImpl(templateName, nullptr, nullptr, nullptr);
}
GameObject* Instantiate(const std::string& templateName, Transform* parent) {
    return InstantiateImpl(templateName, parent, nullptr, nullptr);
}
GameObject* Instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    return InstantiateImpl(templateName, parent, &position, &rotation);
}
// These functions act on the current runtime and throw std::logic_error when there is none.
void Destroy(GameObject* object, float delay) {
    Runtime::Current().Destroy(object, delay);
}
void Destroy(Component* component) {
    Runtime::Current().Destroy(component);
}
void DestroyImmediate(GameObject* object) {
    Runtime::Current().DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
    Runtime::Current().DestroyImmediate(component);
}
void DontDestroyOnLoad(GameObject* object) {
    Runtime::Current().DontDestroyOnLoad(object);
}

} // namespace Engine
