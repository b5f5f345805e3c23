// KvTutorialManager: runs a tutorial's steps one at a time. Start runs step 0 (a running step is not
// ended first), Next ends the current step and runs the following one or ends the tutorial after the
// last, Previous steps back (and stays at step 0), End ends every step from the last to the first.
// The static callbacks run before the manager acts, whatever the request then changes; they are shared
// by every manager and live for the whole run.
#pragma once

#include "toolkit/shared/tutorial/KvTutorialBase.h"
#include "toolkit/shared/tutorial/KvTutorialManagerBase.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

class KvTutorialManager : public KvTutorialManagerBase {
public:
    // Editor-set: the steps in order.
    std::vector<Engine::Ref<KvTutorialBase>> tutorials;

    static inline Engine::Action onStartTutorial;
    static inline Engine::Action onEndTutorial;
    static inline Engine::Action onNextTutorial;
    static inline Engine::Action onPreviousTutorial;

    [[nodiscard]] int CurrentIndex() const { return _currentIndex; }

protected:
    void OnStartTutorial() override;
    void OnEndTutorial() override;
    void OnNextTutorial() override;
    void OnPreviousTutorial() override;

private:
    // The step at that index; an unset entry is reported and skipped.
    KvTutorialBase* Step(int index);

    int _currentIndex = 0;
};
