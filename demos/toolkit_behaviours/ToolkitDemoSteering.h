// ToolkitDemoSteering: the input part of the toolkit behaviours demo. Swipes send the rover one step in
// their direction on the screen, a tap on the floor sends it to the tapped point, and a tap on the dummy
// hits it; a label names the last gesture. Where the rover is sent, its destination holder's flag goes,
// shown from the first command on; the rover drives to the holder's destination.
#pragma once

#include "demos/toolkit_behaviours/ToolkitDemoSparring.h"
#include "toolkit/shared/movement/KvMovableObject.h"
#include "toolkit/shared/navigation/KvDestinationHolder.h"
#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickControllerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

class ToolkitDemoSteering : public Engine::Behaviour,
                            public Korvane::Tools::Events::IKvEventListener<KvSwipeAndClickControllerEvent> {
public:
    // Set by the scene. The arena is the rectangle of x and z the rover stays in.
    Engine::Ref<KvMovableObject> rover;
    // The rover's destination; its destination object is the flag.
    Engine::Ref<KvDestinationHolder> destination;
    Engine::Ref<Engine::GameObject> floor;
    Engine::Ref<Engine::GameObject> dummy;
    Engine::Ref<ToolkitDemoSparring> sparring;
    Engine::Ref<Engine::Text> label;
    float step = 2.0f;
    glm::vec2 arenaMin{-4.0f, -4.0f};
    glm::vec2 arenaMax{4.0f, 4.0f};

    void OnKvEvent(KvSwipeAndClickControllerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Engine::GameObject* Flag() const;
    void Send(glm::vec3 point, const std::string& gesture);
};
