/*
 * Keeps tween cores in reusable slots and advances the free-standing ones once per frame. Register
 * gives a core its slot and uid, Resolve turns that pair back into a pointer, and Step walks
 * _roots. A kill only sets flags and _dirty; Compact, run when the outermost pass ends, frees the
 * storage and recycles the slots. Until then a raw pointer to a killed core stays valid, which the
 * loops and callbacks here rely on.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine {

namespace {
// Unique over the whole run, so a handle kept from an earlier runtime never names a new tween.
std::uint32_t g_nextUid = 0;
} // namespace

TweenManager::TweenManager(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Tweens, [this] { Step(); });
}

// The hook's lambda captures this, so it has to leave the runtime before the manager is gone.
TweenManager::~TweenManager() {
    _runtime.RemovePhaseHook(FramePhase::Tweens, _hook);
}

TweenManager* TweenManager::Existing() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<TweenManager>() : nullptr;
}

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
    core->uid = ++g_nextUid;
    // Uid 0 is reserved for empty handles, so when the counter wraps from 4294967295 to 0 the core
    // takes 1 instead.
    if (core->uid == 0)
        core->uid = ++g_nextUid;
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    core->slot = slot;
    _roots.push_back(core.get());
    _slots[slot] = std::move(core);
}

// The uid tells apart successive users of one slot: a handle (3, 7) reads null once slot 3 has
// been reused by uid 12.
TweenCore* TweenManager::Resolve(std::uint32_t slot, std::uint32_t uid) const {
    if (uid == 0 || slot >= _slots.size())
        return nullptr;
    TweenCore* core = _slots[slot].get();
    return core && core->uid == uid && !core->killed ? core : nullptr;
}

// Marks the whole subtree, nested sequences included, without firing the children's onKill.
void TweenManager::KillChildren(TweenCore& tween) {
    if (!tween.IsSequence())
        return;
    for (const auto& e : static_cast<SequenceCore&>(tween).Entries()) {
        if (e.tween && !e.tween->killed) {
            e.tween->killed = true;
            e.tween->playing = false;
            KillChildren(*e.tween);
        }
    }
}

void TweenManager::Kill(TweenCore& tween, bool complete) {
    if (tween.killed)
        return;
    if (tween.parent) {
        Log::Warning("A tween inside a sequence is controlled by its sequence; kill the sequence instead");
        return;
    }
    if (complete) {
        tween.CompleteNow();
        // Completing can itself end in a kill, through a callback for instance; going on would
        // then fire onKill from here as well.
        if (tween.killed)
            return;
    }
    // The flags are set before the callback runs, so an onKill that kills this same tween returns
    // at the first check.
    tween.killed = true;
    tween.playing = false;
    _dirty = true;
    tween.Fire(tween.onKill, "tween kill");
    KillChildren(tween);
}

void TweenManager::KillSilently(TweenCore& tween) {
    if (tween.killed)
        return;
    tween.killed = true;
    tween.playing = false;
    _dirty = true;
    KillChildren(tween);
}

template <class Pred> int TweenManager::KillWhere(Pred pred, bool complete) {
    int count = 0;
    // By index: callbacks fired by the kills may create tweens.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        TweenCore* t = _roots[i];
        if (t->killed || t->parent || !pred(*t))
            continue;
        Kill(*t, complete);
        ++count;
    }
    // Storage is released only after a frame's pass: a caller up the stack may still hold a core.
    return count;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null would otherwise match any tween whose target is null.
    if (!target)
        return 0;
    return KillWhere([target](const TweenCore& t) { return t.target == target; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return KillWhere([id](const TweenCore& t) { return !t.id.empty() && t.id == id; }, complete);
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (const TweenCore* t : _roots)
        if (!t->killed && !t->parent && t->playing && !t->complete)
            ++n;
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const TweenCore* t : _roots)
        if (!t->killed && !t->parent)
            ++n;
    return n;
}

void TweenManager::Step() {
    const double scaled = Time::DeltaTime();
    const double real = Time::UnscaledDeltaTime();
    ++_stepping;
    // The count is taken up front, so tweens that callbacks append wait for the next frame.
    // Indexing also survives the reallocation such an append can cause.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = _roots[i];
        if (t->killed || t->parent || !t->playing)
            continue;
        if (t->TargetGone()) {
            KillSilently(*t);
            continue;
        }
        bool ok = false;
        Runtime::Guard(t->Context(), "tween", [&] {
            t->Advance(t->realTime ? real : scaled);
            ok = true;
        });
        // A getter or setter that throws would throw every frame; the tween is dropped instead.
        if (!ok)
            KillSilently(*t);
    }
    --_stepping;
    if (_stepping == 0)
        Compact();
}

// Children go first because the entries that name them live inside the sequence. The slot number
// is copied out since reset destroys the tween holding it.
void TweenManager::Release(TweenCore& tween) {
    if (tween.IsSequence())
        for (const auto& e : static_cast<SequenceCore&>(tween).Entries())
            if (e.tween)
                Release(*e.tween);
    const std::uint32_t slot = tween.slot;
    _slots[slot].reset();
    _free.push_back(slot);
}

// Without a kill or MarkDirty nothing is swept, so tweens adopted by a sequence can linger in
// _roots; that is why the other loops test parent.
void TweenManager::Compact() {
    if (!_dirty)
        return;
    _dirty = false;
    // Tweens now owned by a sequence's timeline leave the list first: releasing a killed sequence frees
    // its children, which may still stand later in the list.
    std::erase_if(_roots, [](const TweenCore* t) { return t->parent != nullptr; });
    std::size_t kept = 0;
    for (TweenCore* t : _roots) {
        if (t->killed) {
            Release(*t);
            continue;
        }
        _roots[kept++] = t;
    }
    _roots.resize(kept);
}

} // namespace Engine
