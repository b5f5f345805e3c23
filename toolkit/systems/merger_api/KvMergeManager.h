// KvMergeManager: the scene's merge step. A dropped object that lands on an equal one is merged with it:
// both leave the scene and the base of the tile spawns the next level's object on that tile.
//
// A merge is refused before anything changes, and the dragged object then goes back to its lift tile,
// when the detector says no, when the manager has no merger, when the tile has no base, or when the
// base's data has no next level: otherwise both objects would be gone with nothing in their place.
#pragma once

#include "toolkit/systems/merger_api/IKvMergeDetector.h"
#include "toolkit/systems/merger_api/IKvMerger.h"
#include "toolkit/tools/singleton/KvSingleton.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KvMergeManager : public KvSingleton<KvMergeManager> {
public:
    // Invoked once per merge.
    static inline Engine::Action onMerge;

    // Taken from the components on the manager's own object when it starts (or first merges).
    [[nodiscard]] IKvMergeDetector* MergeDetector() const;
    [[nodiscard]] IKvMerger* Merger() const;

    // True when the pair merged; false when it was refused, with nothing changed.
    bool Merge(Engine::GameObject* draggedObject, Engine::GameObject* targetObject);

protected:
    void Start() override;

private:
    void Init();

    Engine::Ref<Engine::Component> _mergeDetector;
    Engine::Ref<Engine::Component> _merger;
    bool _initialised = false;
};
