// The camera, the rig, the floor tiling, the scene anchors and the aeroplane's blend shapes follow the
// cabin size: jumping to the fit at level set-up and easing there after a size step.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/camera_fit/CameraZoomHandler.h"
#include "game/scripts/camera_fit/GridCenterAdjustmentHandler.h"
#include "game/scripts/camera_fit/GridRenderer.h"
#include "game/scripts/camera_fit/GridSideOffsetHandler.h"
#include "game/scripts/camera_fit/OrthoCameraOffsetHandler.h"
#include "game/scripts/camera_fit/PartyPlaneKeyHandler.h"
#include "game/scripts/camera_fit/VirtualCameraGridOrthoSizeHandler.h"
#include "game/scripts/grid/GridSizeHandler.h"
#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/render/CameraRig.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <memory>

namespace {

// Width over height. An orthographic size is half the view height, so at size 5 the view reaches
// 2.5 units to each side.
constexpr float kAspect = 0.5f;

// The shapes carry names but no vertex data, since the tests read only their weights. The count
// matters: the column key is index 2 on the body and index 1 on the lid, so they need at least
// three and two shapes.
std::shared_ptr<const Engine::Mesh> MeshWithShapes(const char* name, int shapes) {
    std::vector<Engine::BlendShape> blendShapes;
    for (int i = 0; i < shapes; ++i)
        blendShapes.push_back({"Key" + std::to_string(i), {}});
    return Engine::Mesh::Composite(name, {Engine::MeshPart{}}, std::move(blendShapes));
}

class SceneFittingTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test reads the rig's lens and the main camera apart, so the rig's shot goes nowhere.
        runtime->Get<Engine::CameraRig>().SetDriver([](const Engine::CameraShot&) {});

        cabin = CabinTest::MakeCabin(6, 3);
        Engine::GameObject* floorPlane = Engine::GameObject::Create("Floor");
        auto* sizer = floorPlane->AddComponent<GridSizeHandler>();
        sizer->gridManager = cabin.manager;
        sizer->planeTransform = floorPlane;
        cabin.manager->gridSizeHandler = sizer;
        floorMaterial = Engine::Material::Create("Floor");
        floor = floorPlane->AddComponent<Engine::MeshRenderer>(
            Engine::Mesh::Primitive(Engine::PrimitiveType::Plane), floorMaterial);
        floorPlane->AddComponent<GridRenderer>()->render = floor;

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(kAspect);
        cameraObject->AddComponent<CameraZoomHandler>()->mainCamera = camera;

        leftEdge = Engine::GameObject::Create("Left Edge");
        // The non-zero y and z let a test see that the fit moves the edge along x alone.
        leftEdge->GetTransform().SetPosition({0.0f, 1.0f, 2.0f});
        leftEdge->AddComponent<OrthoCameraOffsetHandler>()->objTransform = leftEdge;

        Engine::GameObject* rig = Engine::GameObject::Create("Rig Camera");
        rig->GetTransform().SetPosition({0.0f, 10.0f, -5.0f});
        lens = rig->AddComponent<Engine::VirtualCamera>();
        rigFit = rig->AddComponent<VirtualCameraGridOrthoSizeHandler>();
        rigFit->virtualCamera = lens;

        bottom = Engine::GameObject::Create("Bottom Anchor");
        bottom->AddComponent<GridCenterAdjustmentHandler>();
        centre = Engine::GameObject::Create("Centre Anchor");
        // Both anchors use the same component. This one turns the flag off, so its z depends on
        // the rows only, while the bottom anchor's z also shifts with the columns.
        centre->AddComponent<GridCenterAdjustmentHandler>()->calculateFromBottom = false;
        side = Engine::GameObject::Create("Side Anchor");
        side->AddComponent<GridSideOffsetHandler>();

        Engine::GameObject* plane = Engine::GameObject::Create("Aeroplane");
        body = plane->AddComponent<Engine::SkinnedMeshRenderer>(MeshWithShapes("Body", 3));
        // The lid is a child of the aeroplane, so switching the aeroplane off or on takes both
        // meshes with it.
        Engine::GameObject* lidObject = Engine::GameObject::Create("Lid", true, &plane->GetTransform());
        lid = lidObject->AddComponent<Engine::SkinnedMeshRenderer>(MeshWithShapes("Lid", 2));
        auto* keys = plane->AddComponent<PartyPlaneKeyHandler>();
        keys->render = body;
        keys->lidRender = lid;

        // One frame passes before any test body, which is when the left edge gets placed against
        // the starting camera size of 5.
        Frames(1);
    }

    // Resolved through the renderer rather than read from the material, so it shows the tiling
    // this floor is drawn with even when the shared material holds another value.
    [[nodiscard]] glm::vec4 Tiling() const { return floor->ResolveVector(GridRenderer::Tiling); }
    [[nodiscard]] float LeftEdgeX() const { return leftEdge->GetTransform().Position().x; }
    [[nodiscard]] float BodyColumns() const { return body->GetBlendShapeWeight(2); }
    [[nodiscard]] float LidColumns() const { return lid->GetBlendShapeWeight(1); }

    CabinTest::Cabin cabin;
    std::shared_ptr<Engine::Material> floorMaterial;
    Engine::MeshRenderer* floor = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* leftEdge = nullptr;
    Engine::VirtualCamera* lens = nullptr;
    VirtualCameraGridOrthoSizeHandler* rigFit = nullptr;
    Engine::GameObject* bottom = nullptr;
    Engine::GameObject* centre = nullptr;
    Engine::GameObject* side = nullptr;
    Engine::SkinnedMeshRenderer* body = nullptr;
    Engine::SkinnedMeshRenderer* lid = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what, const char* row) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x, " << row;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y, " << row;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " z, " << row;
}

TEST_F(SceneFittingTest, StartPinsTheLeftEdgeToTheCameraAsItStands) {
    // With the starting size this is -0.3 - 5 * 0.5 = -2.8: half the view width to the left, plus
    // a margin of 0.3.
    EXPECT_NEAR(LeftEdgeX(), -0.3f - 5.0f * kAspect, 1e-5f);
    EXPECT_FLOAT_EQ(leftEdge->GetTransform().Position().y, 1.0f);
    EXPECT_FLOAT_EQ(leftEdge->GetTransform().Position().z, 2.0f);
}

struct FitCase {
    const char* name;
    int columns;
    float cameraSize;
    float leftEdgeX;
    float lensSize;
    glm::vec2 tiling;
};

// The expected numbers are linear in the columns. The camera gains 2.6 per column and the lens
// 1.05, and the tiling is minus half the columns by half the rows. For 4 columns that gives 6.86 +
// 2.6 = 9.46, 5.7 + 1.05 = 6.75 and (-2, 3).
TEST_F(SceneFittingTest, LevelSetUpFitsCameraRigAndFloorAtOnce) {
    const FitCase cases[] = {
        {"3 columns", 3, 6.86f, -3.73f, 5.7f, {-1.5f, 3.0f}},
        {"4 columns", 4, 9.46f, -5.03f, 6.75f, {-2.0f, 3.0f}},
        {"5 columns", 5, 12.06f, -6.33f, 7.8f, {-2.5f, 3.0f}},
        {"6 columns", 6, 14.66f, -7.63f, 8.85f, {-3.0f, 3.0f}},
    };
    for (const FitCase& c : cases) {
        cabin.manager->SetupGrid(6, c.columns);
        // No frame stepped: everything is in place within the set-up call.
        EXPECT_NEAR(camera->OrthographicSize(), c.cameraSize, 1e-4f) << c.name;
        // The edge has to use the camera size just set, not the one before it. For 4 columns, -0.3
        // - 9.46 * 0.5 = -5.03; the earlier size of 6.86 would leave it at -3.73.
        EXPECT_NEAR(LeftEdgeX(), c.leftEdgeX, 1e-4f) << c.name;
        EXPECT_NEAR(lens->OrthographicSize(), c.lensSize, 1e-4f) << c.name;
        EXPECT_NEAR(Tiling().x, c.tiling.x, 1e-5f) << c.name;
        EXPECT_NEAR(Tiling().y, c.tiling.y, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(Tiling().z, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(Tiling().w, 0.0f) << c.name;
        // A jump must leave no tween behind, or the tween would go on moving a value that is
        // already in place.
        EXPECT_EQ(Engine::Tweens::PlayingCount(), 0) << c.name;
    }
    EXPECT_EQ(floorMaterial->GetVector(GridRenderer::Tiling), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f))
        << "the shared floor material keeps its own tiling";
}

// There is one expected row weight because the body and the lid share it. Their column weights
// differ, so each has its own field.
struct AnchorCase {
    const char* name;
    int rows;
    int columns;
    glm::vec3 bottom;
    glm::vec3 centre;
    glm::vec3 side;
    float bodyRows;
    float bodyColumns;
    float lidColumns;
};

// From 6 x 3 as the base, each extra column adds 12.7 to the body key and 11 to the lid key, and
// each extra row adds 12.7 to the row key. For 8 x 4 the row key is 1.6 + 2 * 12.7 = 27. The side
// anchor's x is the columns less 1.43, and its z is 5 less half the rows, so 8 x 4 gives 2.57 and
// 1.
TEST_F(SceneFittingTest, AnchorsAndAeroplaneKeysFollowRowsAndColumns) {
    // The layout sits at the origin with one world unit per cell, so layout cells are world points.
    const AnchorCase cases[] = {
        {"default 6 x 3",
         6,
         3,
         {-3.5f, 0.0f, -5.57f},
         {-3.5f, 0.0f, -1.57f},
         {1.57f, 0.0f, 2.0f},
         1.6f,
         0.0f,
         0.0f},
        {"6 x 5",
         6,
         5,
         {-2.5f, 0.0f, -4.37f},
         {-2.5f, 0.0f, -1.57f},
         {3.57f, 0.0f, 2.0f},
         1.6f,
         25.4f,
         22.0f},
        {"8 x 4",
         8,
         4,
         {-3.0f, 0.0f, -6.97f},
         {-3.0f, 0.0f, -2.57f},
         {2.57f, 0.0f, 1.0f},
         27.0f,
         12.7f,
         11.0f},
        {"2 columns shrink the keys below zero",
         6,
         2,
         {-4.0f, 0.0f, -6.17f},
         {-4.0f, 0.0f, -1.57f},
         {0.57f, 0.0f, 2.0f},
         1.6f,
         -12.7f,
         -11.0f},
    };
    // One cabin runs through all the rows without a reset, so the columns go 3, 5, 4, 2 and the
    // fit is checked for shrinking as well as growing.
    for (const AnchorCase& c : cases) {
        cabin.manager->SetupGrid(c.rows, c.columns);
        ExpectNear(bottom->GetTransform().Position(), c.bottom, "bottom anchor", c.name);
        ExpectNear(centre->GetTransform().Position(), c.centre, "centre anchor", c.name);
        ExpectNear(side->GetTransform().Position(), c.side, "side anchor", c.name);
        EXPECT_NEAR(body->GetBlendShapeWeight(0), c.bodyRows, 1e-4f) << c.name;
        EXPECT_NEAR(BodyColumns(), c.bodyColumns, 1e-4f) << c.name;
        EXPECT_NEAR(lid->GetBlendShapeWeight(0), c.bodyRows, 1e-4f) << c.name;
        EXPECT_NEAR(LidColumns(), c.lidColumns, 1e-4f) << c.name;
    }
}

TEST_F(SceneFittingTest, ASizeStepEasesToTheNewFit) {
    cabin.manager->SetupGrid(6, 3);
    int fits = 0;
    // Added after the set-up call, so only the size step is counted. The callback holds a
    // reference to a local and the event is static, so it must be removed before the test returns.
    const auto token = OrthoCameraOffsetHandler::OnCalculationComplete.Add([&fits] { ++fits; });
    EXPECT_EQ(fits, 0);

    cabin.manager->AddColumn();
    // The lid and the anchors jump; everything else has only just started moving.
    EXPECT_NEAR(LidColumns(), 11.0f, 1e-4f);
    // The side anchor is already at its final place for 4 columns, 4 - 1.43 = 2.57, before a frame
    // has run.
    EXPECT_NEAR(side->GetTransform().Position().x, 2.57f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.86f);
    EXPECT_FLOAT_EQ(lens->OrthographicSize(), 5.7f);

    Frames(3); // 0.05 s: halfway through the camera zoom and a quarter into the 0.2 s fits
    EXPECT_NEAR(camera->OrthographicSize(), 8.16f, 1e-3f);
    // The body key keeps pace with the camera zoom, not with the slower fits: half of 12.7 is
    // 6.35.
    EXPECT_NEAR(BodyColumns(), 6.35f, 1e-3f);
    // A quarter of the way from 5.7 to 6.75 is 5.7 + 0.2625.
    EXPECT_NEAR(lens->OrthographicSize(), 5.9625f, 1e-3f);
    // The edge heads for the place that suits the final camera size, a quarter of the 1.3 units so
    // far. Following the camera's current size of 8.16 would put it at -4.38 instead.
    EXPECT_NEAR(LeftEdgeX(), -3.73f - 0.325f, 1e-3f);
    EXPECT_NEAR(Tiling().x, -1.625f, 1e-3f);
    EXPECT_EQ(fits, 0) << "the left edge reports once its move is done";

    // Brings the total to 0.35 s, past the end of the longest fit, so final values and the absence
    // of tweens can both be checked.
    Seconds(0.3);
    EXPECT_NEAR(camera->OrthographicSize(), 9.46f, 1e-4f);
    EXPECT_NEAR(BodyColumns(), 12.7f, 1e-4f);
    EXPECT_NEAR(lens->OrthographicSize(), 6.75f, 1e-4f);
    EXPECT_NEAR(LeftEdgeX(), -5.03f, 1e-4f);
    EXPECT_NEAR(Tiling().x, -2.0f, 1e-5f);
    EXPECT_NEAR(Tiling().y, 3.0f, 1e-5f);
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(Engine::Tweens::PlayingCount(), 0);

    OrthoCameraOffsetHandler::OnCalculationComplete.Remove(token);
}

TEST_F(SceneFittingTest, AStepToTheCurrentSizeStartsNoZoomButStillRefitsEdgeAndLid) {
    cabin.manager->SetupGrid(6, 4);
    // The set-up has already put the edge and the lid key right. Both are spoiled here, since
    // otherwise the checks below would pass even if nothing were refitted.
    leftEdge->GetTransform().SetPosition({0.0f, 1.0f, 2.0f});
    lid->SetBlendShapeWeight(1, 0.0f);

    // Sent straight to the listeners with the size the cabin already has, so no real size change
    // takes place.
    GridSizeHandlerEvent::OnGridSizeChange(6, 4, true);
    // KillTarget returns how many tweens it stopped. It is asked before a frame runs, because a
    // tween that had ended by itself would count as zero too.
    EXPECT_EQ(Engine::Tweens::KillTarget(camera), 0) << "no camera zoom";
    EXPECT_EQ(Engine::Tweens::KillTarget(body), 0) << "no body key tween";
    EXPECT_NEAR(LidColumns(), 11.0f, 1e-4f);
    // The lid key is right at once, but the edge is given time because it eases back from x 0.
    Seconds(0.3);
    EXPECT_NEAR(LeftEdgeX(), -5.03f, 1e-4f);
    EXPECT_NEAR(camera->OrthographicSize(), 9.46f, 1e-4f);
}

TEST_F(SceneFittingTest, APlaneSwitchedOnAfterTheSizeRecordTakesTheLiveSize) {
    // The party plane is picked after the level has been sized, so it was off when the record went out.
    Engine::GameObject& plane = body->GetGameObject();
    plane.SetActive(false);
    cabin.manager->SetupGrid(7, 5);
    GridSizeHandlerEvent::OnGridSizeChange(7, 5, false);
    // Three columns give a column weight of 0, so the body still shows the fit from before it was
    // switched off.
    EXPECT_FLOAT_EQ(BodyColumns(), 0.0f) << "an inactive plane hears nothing";

    // No frame is stepped after this, so the live size must be taken up while the object is being
    // activated.
    plane.SetActive(true);
    EXPECT_NEAR(BodyColumns(), 12.7f * 2.0f, 1e-4f);
    EXPECT_NEAR(LidColumns(), 11.0f * 2.0f, 1e-4f);
    // Seven rows are one above the base of six: 1.6 + 12.7 = 14.3.
    EXPECT_NEAR(body->GetBlendShapeWeight(0), 12.7f + 1.6f, 1e-4f) << "rows";
    EXPECT_EQ(Engine::Tweens::KillTarget(body), 0) << "at once, with no tween";
}

TEST_F(SceneFittingTest, LevelCompletePullsTheRigBackAlongZ) {
    cabin.manager->SetupGrid(6, 3);
    Engine::GameObject* target = Engine::GameObject::Create("Follow Target");
    // Gives the rig something to let go of, so the null check after level complete proves that the
    // follow was cleared.
    lens->SetFollow(target);

    LevelHandler::OnLevelComplete.Invoke();
    EXPECT_EQ(lens->Follow(), nullptr);
    const glm::vec3 start = lens->GetTransform().Position();
    Seconds(0.25);
    EXPECT_EQ(lens->GetTransform().Position(), start) << "waits 0.3 s first";
    // Uses up the last 0.05 s of the wait, then 1.25 s of the pull. The rig is then 17.5 back,
    // half of the full 35. It is still moving, hence the wider tolerance.
    Seconds(0.05 + 1.25);
    EXPECT_NEAR(lens->GetTransform().Position().z, start.z - 17.5f, 1e-2f);
    Seconds(2.0);
    ExpectNear(lens->GetTransform().Position(), start - glm::vec3(0.0f, 0.0f, 35.0f), "rig",
               "after the pull");
}

} // namespace
