// Camera mapping between world and screen, pointer rays, the main camera and the overlay stack.
#include "engine/world/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/Screen.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Projects world points to pixels and back through a downward-looking camera, casts rays through
// those pixels at box colliders, and checks which camera counts as main and what an overlay stack
// holds. Every case builds its cameras with MakeCamera, so the expected numbers follow from its
// position (1, 10, 2) and its orthographic size of 8. The main camera and raycasts are reached
// through static calls over whatever is alive, so the cases that loop over both projections
// destroy their objects before the next pass.
class CameraTest : public Testing::EngineFixture {
protected:
    // Ten units above the board, looking straight down (screen up is world +Z).
    Camera* MakeCamera(bool orthographic, const std::string& tag = "MainCamera") {
        GameObject* g = GameObject::Create("camera");
        g->SetTag(tag);
        g->GetTransform().SetPosition({1, 10, 2});
        g->GetTransform().SetEulerAngles({90, 0, 0});
        Camera* c = g->AddComponent<Camera>();
        c->SetOrthographic(orthographic);
        // Half the visible height in world units, from which the expected pixels of the
        // orthographic case are derived.
        c->SetOrthographicSize(8);
        return c;
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    // Measures the distance between the two points, so the tolerance bounds the combined error of
    // all three axes, not each axis alone.
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST_F(CameraTest, WorldToScreenAndBackAtTheSameDepth) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(ortho);
        for (glm::vec3 p :
             {glm::vec3(1, 0, 2), glm::vec3(-3.5f, 0, 6), glm::vec3(4, 2.5f, -7), glm::vec3(0, -1, 0)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            // The view axis is world -Y from height 10, so (4, 2.5, -7) has depth 7.5 and (0, -1,
            // 0) has depth 11. The way back needs this z, because in perspective a pixel alone
            // fixes only a ray.
            EXPECT_NEAR(screen.z, 10 - p.y, 1e-4f) << "depth along the view";
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-4f);
        }
        DestroyImmediate(&camera->GetGameObject());
    }
}

TEST_F(CameraTest, OrthographicScreenIsPixelsFromTheBottomLeft) {
    Camera* camera = MakeCamera(true);
    // 1080 x 1920: half height 8 world units, half width 8 * 1080 / 1920 = 4.5.
    ExpectNear(camera->WorldToScreenPoint({1, 0, 2}), {540, 960, 10}, 1e-3f);
    // Left and bottom edges: x = 1 - 4.5 = -3.5 and z = 2 - 8 = -6 land on pixel (0, 0).
    ExpectNear(camera->WorldToScreenPoint({1 - 4.5f, 0, 2 - 8}), {0, 0, 10}, 1e-3f);
    // Raising the point to y = 5 changes only its depth, since an orthographic projection does not
    // scale x and y with distance.
    ExpectNear(camera->WorldToScreenPoint({1 + 4.5f, 5, 2 + 8}), {1080, 1920, 5}, 1e-3f);
    Screen::SetSize(1920, 1080);
    // The camera follows the new screen size without being told: half width is now 8 * 16 / 9,
    // about 14.22, so x = 15.22 is the right edge.
    ExpectNear(camera->WorldToScreenPoint({1 + 8 * 16.0f / 9, 0, 2 + 8}), {1920, 1080, 10}, 1e-3f);
    camera->SetAspect(1.0f);
    // An aspect set by hand wins over the screen's ratio. Half width shrinks to 8, so x = 9
    // already reaches pixel 1920.
    ExpectNear(camera->WorldToScreenPoint({1 + 8, 0, 2}), {1920, 540, 10}, 1e-3f);
}

TEST_F(CameraTest, ScreenPointRayHitsTheBoxUnderThePointer) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(ortho);
        std::vector<GameObject*> boxes;
        for (glm::vec3 p : {glm::vec3(-2, 0, 0), glm::vec3(3, 0, 5), glm::vec3(1, 0, -4)}) {
            // Names are numbered because the hit is matched to its box by name.
            GameObject* g = GameObject::Create("box" + std::to_string(boxes.size()));
            g->GetTransform().SetPosition(p);
            g->AddComponent<BoxCollider>();
            boxes.push_back(g);
        }
        for (GameObject* box : boxes) {
            SCOPED_TRACE(box->Name());
            const glm::vec3 screen = camera->WorldToScreenPoint(box->GetTransform().Position());
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // The ray starts on the near plane under the pixel, so projecting its origin gives the
            // same x and y with the near distance as depth.
            ExpectNear(camera->WorldToScreenPoint(ray.origin), {screen.x, screen.y, camera->NearClipPlane()},
                       1e-2f);
            RaycastHit hit;
            // A miss must end the case here, because the next line reads the collider from the
            // hit.
            ASSERT_TRUE(Physics::Raycast(ray, hit));
            EXPECT_EQ(hit.GetCollider()->Name(), box->Name());
        }
        // Boxes left over would share position and name with those of the next pass.
        for (GameObject* box : boxes)
            DestroyImmediate(box);
        DestroyImmediate(&camera->GetGameObject());
    }
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera(true, "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera(true);
    Camera* second = MakeCamera(true);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    // A disabled camera is passed over, and the next tagged one in creation order takes its place.
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first) << "creation order, not enabling order";
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, first, second}));
}

TEST_F(CameraTest, OverlayStackKeepsOrderAndDropsDestroyedCameras) {
    Camera* base = MakeCamera(true);
    Camera* ui = MakeCamera(true, "Untagged");
    Camera* fx = MakeCamera(true, "Untagged");
    ui->SetRenderType(Camera::RenderType::Overlay);
    fx->SetRenderType(Camera::RenderType::Overlay);
    base->AddToStack(*ui);
    base->AddToStack(*fx);
    // Adding a camera already in the stack, or the base to itself, leaves the stack as it was.
    base->AddToStack(*ui);
    base->AddToStack(*base);
    EXPECT_EQ(base->CameraStack(), (std::vector<Camera*>{ui, fx}));
    DestroyImmediate(&ui->GetGameObject());
    EXPECT_EQ(base->CameraStack(), (std::vector<Camera*>{fx}));
    base->AppendToStack(*fx);
    base->AppendToStack(*base);
    EXPECT_EQ(base->CameraStack(), (std::vector<Camera*>{fx, fx})) << "appending repeats, never itself";
}

} // namespace
