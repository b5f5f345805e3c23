// The small scene tools: the spacer's world positions, the log switch, the activation relay and the
// interface element placed over a world point when it becomes active.
#include "toolkit/shared/activation/KvEnableDisableEventDispatcher.h"
#include "toolkit/shared/layout/KvSpacer.h"
#include "toolkit/shared/layout/KvUiToWorldPos.h"
#include "toolkit/shared/logging/KvLogHandler.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/Camera.h"

#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// The fixture adds only the list below; each test builds its own objects.
class KvSceneToolsTest : public Engine::Testing::EngineFixture {
protected:
    // Outlives the objects, whose last deactivation comes when the runtime closes.
    std::vector<std::string> seen;
};

// Each child's index times the spacing of 2, which no test sets, goes on every chosen axis. With x
// and z the third child lands at (4, 0, 4).
TEST_F(KvSceneToolsTest, SpacerPutsChildrenAtWorldPositionsAlongItsAxes) {
    struct Row {
        std::string name;
        bool x, y, z;
        std::vector<glm::vec3> at;
    };
    const std::vector<Row> rows = {
        {"x and z", true, false, true, {{0, 0, 0}, {2, 0, 2}, {4, 0, 4}}},
        {"y only", false, true, false, {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}}},
        {"no axis", false, false, false, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Row& row : rows) {
        GameObject* parent = GameObject::Create("row");
        // Away from the origin and turned, so positions relative to it would differ.
        parent->GetTransform().SetPosition({5.0f, -3.0f, 1.0f});
        parent->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        std::vector<GameObject*> children;
        // Created before the spacer runs, because it places the children that its object has at
        // that moment.
        for (int i = 0; i < 3; ++i)
            children.push_back(GameObject::Create("child", true, &parent->GetTransform()));
        auto* spacer = parent->AddComponent<KvSpacer>();
        spacer->x = row.x;
        spacer->y = row.y;
        spacer->z = row.z;
        // Called by hand: the flags above have to be set first, as they are read during this call.
        spacer->Execute();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The world position is compared, so neither the parent's place nor its turn may show
            // in it. With no axis chosen, all three children end at the world's origin and not at
            // the parent.
            const glm::vec3 p = children[i]->GetTransform().Position();
            EXPECT_NEAR(glm::distance(p, row.at[i]), 0.0f, 1e-4f) << row.name << " child " << i;
        }
    }
}

TEST_F(KvSceneToolsTest, TheLogSwitchSilencesEvenErrors) {
    // Created inactive so that enableLogs is already false when the component is first activated.
    GameObject* object = GameObject::Create("logs", false);
    object->AddComponent<KvLogHandler>()->enableLogs = false;
    object->SetActive(true);
    Engine::Log::Error("a component's error");
    // The result is kept in a variable because logging must be on again before the check. The
    // switch is global, and left off it would silence the tests that follow.
    const bool silenced = Engine::Log::Captured().empty();
    Engine::Log::SetEnabled(true);
    EXPECT_TRUE(silenced);
}

TEST_F(KvSceneToolsTest, TheRelayRunsItsActionsOnEachActivationChange) {
    GameObject* object = GameObject::Create("relay", false);
    auto* relay = object->AddComponent<KvEnableDisableEventDispatcher>();
    // Both actions are added before the first activation, so that one is recorded too.
    relay->onEnable.Add([&] { seen.push_back("on"); });
    relay->onDisable.Add([&] { seen.push_back("off"); });
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    // The object is left active, so its "off" is added only when the runtime closes, after this
    // check.
    EXPECT_EQ(seen, (std::vector<std::string>{"on", "off", "on"}));
}

TEST_F(KvSceneToolsTest, TheElementIsPlacedOverItsPointOnlyWhenItBecomesActive) {
    // The placer is given no camera, so it has to find this one by its tag.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);

    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    GameObject* element = GameObject::Create("marker", false);
    auto* placer = element->AddComponent<KvUiToWorldPos>();
    placer->SetPlacementTransform(&target->GetTransform());
    // Added to the target's world position before the projection: (1, 2, 0) + (0, 1, 0) = (1, 3,
    // 0), the point used for the expected place.
    placer->offset = {0.0f, 1.0f, 0.0f};
    element->SetActive(true);
    const glm::vec3 placed = camera->WorldToScreenPoint({1.0f, 3.0f, 0.0f});
    EXPECT_EQ(element->GetTransform().Position(), placed);

    target->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
    // Two frames with the target moved, enough for an update made in each frame to show.
    Frames(2);
    EXPECT_EQ(element->GetTransform().Position(), placed) << "it does not follow the point";
    element->SetActive(false);
    element->SetActive(true);
    // Placed afresh on activation, from the new point and the same offset: (-2, 0, 0) + (0, 1, 0).
    EXPECT_EQ(element->GetTransform().Position(), camera->WorldToScreenPoint({-2.0f, 1.0f, 0.0f}));

    GameObject* lost = GameObject::Create("lost marker", false);
    // No placement transform is set, so activation logs an error and leaves the element where it
    // was created.
    lost->AddComponent<KvUiToWorldPos>();
    lost->SetActive(true);
    EXPECT_EQ(lost->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_TRUE(Logged("has no placement position"));
}

} // namespace
