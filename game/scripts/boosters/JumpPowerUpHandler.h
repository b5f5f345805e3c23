// JumpPowerUpHandler: the jump booster's part on one seat block, on the block's tappable collider. It
// shows the block's glow while the armed booster's colour is the block's and a seat is free, and takes
// the tap: a press and release on its own object throws the front passenger into the block's first free
// seat and disarms the booster. Taps on a block of another colour, on a full block, with nobody on the
// front tile or with the booster not armed are ignored, and the booster stays as it was.
#pragma once

#include "game/scripts/level_data/Colors.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GridObject;

class JumpPowerUpHandler : public Engine::Behaviour,
                           public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    // Editor-set.
    // The glow under the block, shown while it can take the front passenger.
    Engine::Ref<Engine::GameObject> cellGlowHolder;
    Engine::Ref<::GridObject> gridObject;

    [[nodiscard]] bool IsSelected() const { return _isSelected; }

    void OnKvEvent(KvClickToSelectEvent kvEvent) override;
    void JumpPowerUpEnabled(Colors color);
    void JumpPowerUpDisabled(Colors color);
    // A press on this handler's own object starts a tap.
    void OnSelection(Engine::GameObject* obj);
    // The release of a tap started here: the jump.
    void OnRelease(Engine::GameObject* obj);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGlow(bool on);

    bool _isSelected = false;
};
