/*
 * Moves one index through an ordered list of steps, ending the current step before running its
 * neighbour. Each operation invokes its static callback first, so a callback sees the index as it
 * was before the request. Step lookups go through one helper that turns a bad index or an unset
 * entry into a logged null.
 */
#include "toolkit/shared/tutorial/KvTutorialManager.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

KvTutorialBase* KvTutorialManager::Step(int index) {
    KvTutorialBase* step = index >= 0 && index < static_cast<int>(tutorials.size())
                               ? tutorials[static_cast<std::size_t>(index)].Get()
                               : nullptr;
    if (!step)
        Engine::Log::Error(Engine::Format("KvTutorialManager: {0} has no step at index {1}; it is skipped",
                                          ToString(), index),
                           this);
    return step;
}

void KvTutorialManager::OnStartTutorial() {
    onStartTutorial.Invoke();
    _currentIndex = 0;
    if (tutorials.empty()) {
        Engine::Log::Error("KvTutorialManager: " + ToString() + " was started with no steps", this);
        return;
    }
    if (KvTutorialBase* step = Step(_currentIndex))
        step->Run();
}

void KvTutorialManager::OnNextTutorial() {
    onNextTutorial.Invoke();
    // With three steps, index 1 gives 2 < 3 and moves on to step 2; index 2 gives 3 < 3, which is
    // false, and ends the tutorial. An empty list ends at once.
    if (_currentIndex + 1 < static_cast<int>(tutorials.size())) {
        if (KvTutorialBase* step = Step(_currentIndex))
            step->End();
        // The index moves even if the entry was unset, so a gap in the list does not block the
        // tutorial.
        ++_currentIndex;
        if (KvTutorialBase* step = Step(_currentIndex))
            step->Run();
    } else {
        OnEndTutorial();
    }
}

void KvTutorialManager::OnPreviousTutorial() {
    onPreviousTutorial.Invoke();
    if (_currentIndex == 0)
        return;
    if (KvTutorialBase* step = Step(_currentIndex))
        step->End();
    --_currentIndex;
    if (KvTutorialBase* step = Step(_currentIndex))
        step->Run();
}

void KvTutorialManager::OnEndTutorial() {
    onEndTutorial.Invoke();
    _currentIndex = 0;
    // Steps that never ran are ended as well, so a step's OnEnd must cope with having had no
    // Execute before it.
    for (int i = static_cast<int>(tutorials.size()) - 1; i >= 0; --i)
        if (KvTutorialBase* step = Step(i))
            step->End();
}
