// JumpPowerUp: the jump booster's scene component. Armed, it switches the pointer from dragging to
// tapping, pauses every seat search and lights the seat blocks of the front passenger's colour that
// still have a free seat (OnJumpPowerUpEnabled); a tap on one of them (JumpPowerUpHandler) throws the
// passenger into it and disarms, which hands the pointer back to dragging, resumes the searches and
// puts the lights out (OnJumpPowerUpDisabled).
//
// Arming needs a passenger on the front tile: without one nothing changes, so the pointer is never left
// in tap mode with no colour to tap for.
//
// jumpEnabled is static and outlives the scene. A level that ends armed (the clock runs out, the player
// gives up) would leave it set for the next one, where no tap can disarm it; ResetJumpPowerUp is the
// level set-up's way to start each level disarmed.
#pragma once

#include "game/scripts/boosters/JumpPowerUpEvent.h"
#include "game/scripts/level_data/Colors.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class JumpPowerUp : public Engine::Behaviour,
                    public Korvane::Tools::Events::IKvEventListener<JumpPowerUpEvent> {
public:
    // The front passenger's colour when armed.
    Colors targetColor = Colors::NoColor;

    // Fired with targetColor when armed and when disarmed. Subscribers: every seat block (its pulse) and
    // every block's JumpPowerUpHandler (its glow).
    static inline Engine::Event<Colors> OnJumpPowerUpEnabled;
    static inline Engine::Event<Colors> OnJumpPowerUpDisabled;
    // The booster is armed; the booster bar reads it. Only arming, disarming and the reset write it.
    static inline bool jumpEnabled = false;

    void OnKvEvent(JumpPowerUpEvent kvEvent) override;
    // Does nothing when the front tile has no passenger.
    void EnableJumpPowerUp();
    void DisableJumpPowerUp();

    // For level set-up, before the new level is played: disarms without a tap (the flag cleared, searches
    // resumed and the lights put out when it was armed), switches the tap input off, and leaves the game
    // controller's saved input choice at press-hold, so the controls rule brings dragging back. Safe to
    // call when nothing is armed and with no JumpPowerUp or game controller in the scene.
    static void ResetJumpPowerUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The colour last lit, kept past the component so the reset can put the lights out.
    static inline Colors _armedColor = Colors::NoColor;
};
