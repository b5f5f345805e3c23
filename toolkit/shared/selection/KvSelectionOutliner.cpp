// Outline switching.
#include "toolkit/shared/selection/KvSelectionOutliner.h"

void KvSelectionOutliner::Start() {
    // A Select that comes before Start is undone here: the outline is hidden again.
    Deselect();
}

void KvSelectionOutliner::Select() {
    if (Engine::Outline* outline = outlinable.Get())
        outline->SetEnabled(true);
}

void KvSelectionOutliner::Deselect() {
    if (Engine::Outline* outline = outlinable.Get())
        outline->SetEnabled(false);
}
