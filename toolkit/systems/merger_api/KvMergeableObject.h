// KvMergeableObject: an object the player drags from tile to tile with the press-hold input. Held, it
// follows the pointer and highlights the tile it finds under itself; released, it settles on that tile,
// or merges with the equal object standing there into one object of the next level.
//
// The press empties and saves the tile it was lifted from at once. So that an object is never left on
// no tile, every way a hold can end without a placement (a tap, a release over no acceptable tile, a
// refused merge, the press-hold input switched off, the application paused or quitting) sends it back
// to the tile it was lifted from, which is saved again.
#pragma once

#include "toolkit/shared/identifiers/IKvIdentifier.h"
#include "toolkit/shared/movement/KvMovableObject.h"
#include "toolkit/shared/search/KvSearchableObject.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/spawning/KvSpawnableObject.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

class KvTile;

class KvMergeableObject : public Engine::Behaviour,
                          public IKvIdentifier<KvMergerIds::MergeableObjectId>,
                          public Korvane::Tools::Events::IKvEventListener<KvClickToHoldEvent> {
public:
    using MergeableObjectId = KvMergerIds::MergeableObjectId;

    // Editor-set: the level and sport come with the template.
    MergeableObjectId id;
    Engine::Ref<KvMovableObject> movableObject;
    Engine::Ref<KvSelectableObject> selectableObject;
    // Finds the tile under the object; its filters decide which tiles may be the target.
    Engine::Ref<KvSearchableObject> searchableObject;
    Engine::Ref<KvSpawnableObject> spawnAbleObject;
    // Runs each time the current tile changes.
    Engine::Action onCurrentTileSelection;
    // The tile the object was lifted from, while it is held.
    Engine::Ref<KvTile> tileOnSelection;

    [[nodiscard]] MergeableObjectId GetId() override { return id; }
    // The identity comes from the template.
    void SetId(MergeableObjectId) override {}
    [[nodiscard]] KvSpawnableObject* SpawnableObject() const { return spawnAbleObject.Get(); }

    // The tile the object stands on, or during a drag the last tile found under it.
    [[nodiscard]] KvTile* CurrentSearchableTile() const;
    // The first tile found during a drag.
    [[nodiscard]] KvTile* FirstSearchableTile() const;
    [[nodiscard]] bool IsHeld() const { return _held; }

    // The press-hold callbacks; each ignores objects other than its own.
    virtual void OnSelection(Engine::GameObject* held, glm::vec3 worldPos);
    virtual void OnUpdate(Engine::GameObject* held, glm::vec3 worldPos);
    virtual void OnRelease(Engine::GameObject* held, glm::vec3 worldPos);
    virtual void SetCurrentTile(KvTile* tile);

    // The press-hold input switched off drops a held object without a release.
    void OnKvEvent(KvClickToHoldEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    [[nodiscard]] bool IsOwn(const Engine::GameObject* held) const { return held == &GetGameObject(); }
    // Ends a hold that had no release: the object goes back as from a tap.
    void AbandonHold();
    // Back onto the lift tile, gliding there, and saved there. When a purchase took that tile meanwhile,
    // the first empty tile of the same base serves.
    void ReturnToLiftTile();
    // Glides to the point when the object can move.
    void MoveTo(glm::vec3 point);

    Engine::Ref<KvTile> _currentSearchableTile;
    Engine::Ref<KvTile> _firstSearchableTile;
    bool _held = false;
};
