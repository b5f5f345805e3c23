// The demo's flight loop.
#include "demos/toolkit_behaviours/ToolkitDemoFlight.h"

#include "engine/render/Material.h"

// Keeps the ball cycling: Launch resets it and starts the curve, the curve's onCurveComplete event
// calls OnLanded, and OnLanded schedules the next Launch after restTime. Each launch hangs on the
// landing before it, so a curve that is gone when Launch runs ends the cycle.
void ToolkitDemoFlight::Start() {
    if (KvBezierCurve* c = curve.Get())
        c->onCurveComplete.Add(this, &ToolkitDemoFlight::OnLanded);
    Invoke("Launch", firstDelay, [this] { Launch(); });
}

void ToolkitDemoFlight::OnDestroy() {
    if (KvBezierCurve* c = curve.Get())
        c->onCurveComplete.Remove(this, &ToolkitDemoFlight::OnLanded);
}

void ToolkitDemoFlight::Launch() {
    KvBezierCurve* c = curve.Get();
    if (!c)
        return;
    // Back to a kinematic trigger for the flight: the curve, not physics, moves it.
    if (Engine::Rigidbody* b = body.Get()) {
        b->SetIsKinematic(true);
        b->SetUseGravity(false);
        // Clears the speed left from the last drop, so it can't carry over into the new flight.
        b->SetVelocity(glm::vec3(0.0f));
    }
    if (KvColliderHandler* handler = colliders.Get())
        handler->SetTrigger(true);
    if (Engine::MeshRenderer* r = look.Get())
        r->Material()->SetColor(Flying);
    c->SetupBezier(launchPad.Get(), landingPad.Get(), controlPoints);
}

void ToolkitDemoFlight::OnLanded() {
    ++_landings;
    if (Engine::MeshRenderer* r = look.Get())
        r->Material()->SetColor(Landed);
    Invoke("Launch", restTime, [this] { Launch(); });
}
