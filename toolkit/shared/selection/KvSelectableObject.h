// KvSelectableObject: the fan-out of one object's selection effects. Select and Deselect call the effects
// that are set, always in the order of the fields below, so that a template's effects combine the same
// way wherever it is used.
#pragma once

#include "toolkit/shared/misc/KvSelectionObjects.h"
#include "toolkit/shared/selection/KvSelectionBase.h"
#include "toolkit/shared/selection/KvSelectionHaptics.h"
#include "toolkit/shared/selection/KvSelectionMaterial.h"
#include "toolkit/shared/selection/KvSelectionOutliner.h"
#include "toolkit/shared/selection/KvSelectionParticles.h"
#include "toolkit/shared/selection/KvSelectionPlaceholder.h"
#include "toolkit/shared/selection/KvSelectionScale.h"
#include "toolkit/shared/selection/KvSelectionSoundsFx.h"
#include "toolkit/shared/selection/SelectionOffset.h"

#include "engine/core/Ref.h"

class KvSelectableObject : public KvSelectionBase {
public:
    // Editor-set; each is optional.
    Engine::Ref<SelectionOffset> selectionOffset;
    Engine::Ref<KvSelectionMaterial> selectionMaterial;
    Engine::Ref<KvSelectionOutliner> selectionOutliner;
    Engine::Ref<KvSelectionParticles> selectionParticles;
    Engine::Ref<KvSelectionObjects> selectionObjects;
    Engine::Ref<KvSelectionScale> selectionScale;
    Engine::Ref<KvSelectionPlaceholder> selectionPlaceholder;
    Engine::Ref<KvSelectionHaptics> selectionHaptics;
    Engine::Ref<KvSelectionSoundsFx> selectionSoundsFx;
    // The game's cell-blocker check of a seat block, always last. The toolkit knows it only by the
    // selection contract.
    Engine::Ref<KvSelectionBase> selectionCellBlocker;

    void Select() override;
    void Deselect() override;
};
