// The camera registry (roles, the one-shot request, which answer a canvas keeps), the overlay stack
// that grows on every activation, and the billboard's facing.
#include "toolkit/shared/camera/KvAddToCameraStack.h"
#include "toolkit/shared/camera/KvCamera.h"
#include "toolkit/shared/camera/KvCanvasCameraAssigner.h"
#include "toolkit/tools/billboard/KvBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

#include <string>
#include <vector>

using Engine::GameObject;

namespace {

class KvCameraRegistryTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // The editor flag is static and would outlive this test, changing what later tests log.
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }
    Engine::Camera* MakeCamera(const std::string& name, bool main = false) {
        GameObject* g = GameObject::Create(name);
        // The tag is set before the camera component exists, so the camera carries its role from
        // the moment it is added.
        if (main)
            g->SetTag(std::string(Engine::Camera::kMainCameraTag));
        return g->AddComponent<Engine::Camera>();
    }
    KvCamera* Register(Engine::Camera* camera, KvCameraTypes role) {
        // Created inactive so that camera and role are both set before the entry first becomes
        // active; otherwise it would come up with neither.
        GameObject* g = GameObject::Create(camera->Name() + " Registry", false);
        auto* entry = g->AddComponent<KvCamera>();
        entry->SetCamera(camera);
        entry->SetCameraType(role);
        g->SetActive(true);
        return entry;
    }
    // A camera-mode canvas whose assigner asks for `role` when it becomes active.
    Engine::Canvas* CanvasAsking(KvCameraTypes role, Engine::Camera* startCamera = nullptr) {
        GameObject* g = GameObject::Create("Canvas", false);
        auto* canvas = g->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        // A start camera lets a test tell "nobody answered" from "answered with null": an
        // unanswered canvas keeps it.
        canvas->SetWorldCamera(startCamera);
        g->AddComponent<KvCanvasCameraAssigner>()->assignToCamera = role;
        g->SetActive(true);
        return canvas;
    }
};

TEST_F(KvCameraRegistryTest, ACanvasGetsTheCameraOfItsRoleOnly) {
    Engine::Camera* ui = MakeCamera("UI Camera");
    Engine::Camera* before = MakeCamera("Old Camera");
    Register(ui, KvCameraTypes::UICamera);
    EXPECT_EQ(CanvasAsking(KvCameraTypes::UICamera)->WorldCamera(), ui);
    // Only the UI role is registered at this point, so the request for the main role leaves the
    // old camera in place.
    EXPECT_EQ(CanvasAsking(KvCameraTypes::MainCamera, before)->WorldCamera(), before)
        << "nobody answers a role that is not registered";
}

TEST_F(KvCameraRegistryTest, AskingIsOneShotAndTheLastAnswerWins) {
    Engine::Camera* first = MakeCamera("First");
    Engine::Camera* second = MakeCamera("Second");
    // Asks while no camera is registered, which uses up the request of this activation.
    Engine::Canvas* early = CanvasAsking(KvCameraTypes::UICamera);
    Register(first, KvCameraTypes::UICamera);
    EXPECT_EQ(early->WorldCamera(), nullptr) << "a camera that registers later is not offered";

    Register(second, KvCameraTypes::UICamera);
    // The bus calls the newest listener first, so the first registry answers last.
    EXPECT_EQ(CanvasAsking(KvCameraTypes::UICamera)->WorldCamera(), first);
    // The request is tied to becoming active, so the object has to go down and up again to ask a
    // second time.
    early->GetGameObject().SetActive(false);
    early->GetGameObject().SetActive(true);
    EXPECT_EQ(early->WorldCamera(), first) << "asked again on re-activation";
}

TEST_F(KvCameraRegistryTest, AnAssignerWithoutACanvasSaysSoOnlyInTheEditorWhenAsked) {
    // A camera is registered for the request, which leaves the missing canvas as the thing to
    // report.
    Register(MakeCamera("UI Camera"), KvCameraTypes::UICamera);
    auto ask = [](bool logs) {
        GameObject* g = GameObject::Create("Bare", false);
        g->AddComponent<KvCanvasCameraAssigner>()->enableEditorLogs = logs;
        g->SetActive(true);
    };
    // Logs wanted but outside the editor; the next call is the reverse case. The count of 0 covers
    // both, and the last call meets both conditions.
    ask(true);
    Engine::Log::SetInsideEditor(true);
    ask(false);
    EXPECT_EQ(Engine::Log::Count("No Canvas Found On This Object"), 0);
    ask(true);
    EXPECT_EQ(Engine::Log::Count("No Canvas Found On This Object"), 1);
}

TEST_F(KvCameraRegistryTest, EveryActivationAddsTheCameraToTheStackAgain) {
    Engine::Camera* main = MakeCamera("Main", true);
    Engine::Camera* overlay = MakeCamera("Overlay");
    // The object is already active, so adding the component is the first activation. The two
    // rounds below make it three.
    auto* adder = overlay->GetGameObject().AddComponent<KvAddToCameraStack>();
    EXPECT_EQ(adder->cameraToAdd.Get(), overlay) << "its own camera when none is set";
    for (int i = 0; i < 2; ++i) {
        overlay->GetGameObject().SetActive(false);
        overlay->GetGameObject().SetActive(true);
    }
    // Deactivating removes nothing and duplicates are kept, so one camera stands in the stack
    // three times.
    EXPECT_EQ(main->CameraStack(), (std::vector<Engine::Camera*>{overlay, overlay, overlay}));
}

TEST_F(KvCameraRegistryTest, TheStackAdderAndTheBillboardWithoutAMainCameraAreReported) {
    // This camera has no main tag. The report is expected straight after the component is added,
    // before any frame.
    MakeCamera("Overlay")->GetGameObject().AddComponent<KvAddToCameraStack>();
    EXPECT_TRUE(Logged("KvAddToCameraStack: no main camera to add Overlay (KvAddToCameraStack) to"));
    GameObject* sign = GameObject::Create("Sign");
    sign->AddComponent<KvBillboard>();
    Frames(2);
    EXPECT_TRUE(Logged("KvBillboard: no main camera for Sign (KvBillboard) to face"));
    // The identity rotation, w first: without a camera to face, the sign is left unturned.
    EXPECT_EQ(sign->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(KvCameraRegistryTest, TheBillboardFacesTheCamera) {
    Engine::Camera* main = MakeCamera("Main", true);
    main->GetTransform().SetEulerAngles({35, 120, 0});
    GameObject* sign = GameObject::Create("Sign");
    // The sign stands away from the camera to show that its place does not matter: the expected
    // facing is the reverse of the camera's forward, not the line toward the camera.
    sign->GetTransform().SetPosition({3, 1, -2});
    sign->AddComponent<KvBillboard>();
    Frames(1);
    const glm::vec3 forward = sign->GetTransform().Forward();
    const glm::vec3 away = -main->GetTransform().Forward();
    EXPECT_NEAR(glm::distance(forward, away), 0.0f, 1e-4f);
    // A second, different rotation shows that the facing is worked out anew and not kept from the
    // first frame.
    main->GetTransform().SetEulerAngles({10, -30, 0});
    Frames(1);
    EXPECT_NEAR(glm::distance(sign->GetTransform().Forward(), -main->GetTransform().Forward()), 0.0f, 1e-4f)
        << "it follows every frame";
}

} // namespace
