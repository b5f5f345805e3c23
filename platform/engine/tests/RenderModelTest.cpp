// The render model the front end draws from: property ids, material instancing and tiling, property
// blocks, blend-shape weights, particle playback, the renderer list and the virtual-camera rig.
#include "engine/core/GameObject.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/world/Camera.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

using RenderModelTest = Testing::EngineFixture;

// Checks the data a renderer is drawn from, without drawing anything. Property ids address values
// in a material, a property block can override them for one renderer, and the Resolve calls return
// whichever applies. Other tests follow state over time: blend-shape weights deform mesh parts,
// particle systems run on the fixture's frames, and the camera rig copies the live virtual camera
// to the main camera once a frame. MakeCube gives the material and renderer-list tests a cube that
// may share its material with others.
MeshRenderer* MakeCube(const std::string& name, std::shared_ptr<Material> material) {
    return GameObject::Create(name)->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                                                std::move(material));
}

TEST_F(RenderModelTest, PropertyIdsAreStableByNameAndTilingLivesInTheStVector) {
    const int tiling = Shader::PropertyToID("_BaseMap_ST");
    EXPECT_EQ(Shader::PropertyToID("_BaseMap_ST"), tiling);
    EXPECT_NE(Shader::PropertyToID("_BaseMap"), tiling);
    EXPECT_EQ(Shader::PropertyName(tiling), "_BaseMap_ST");

    Material floor("Floor");
    // The vector holds scale in x and y and offset in z and w, so an untouched material reads as
    // scale 1 and offset 0.
    EXPECT_EQ(floor.GetVector(tiling), glm::vec4(1, 1, 0, 0));
    floor.SetMainTextureOffset({0.25f, 0.5f});
    floor.SetMainTextureScale({-1.5f, 3.0f});
    EXPECT_EQ(floor.GetVector(tiling), glm::vec4(-1.5f, 3.0f, 0.25f, 0.5f));
    // Writes the raw vector and reads it back through the scale accessor, which shows that no
    // second copy can drift apart from it.
    floor.SetVector(tiling, {2, 2, 0, 0});
    EXPECT_EQ(floor.MainTextureScale(), glm::vec2(2, 2));

    // Colours and vectors are one storage, as shaders see them; unknown properties read as zero.
    floor.SetColor("_EmissionColor", Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(floor.GetVector("_EmissionColor"), glm::vec4(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(floor.GetFloat("_NoSuchProperty"), 0.0f);
    EXPECT_FALSE(floor.HasProperty("_NoSuchProperty"));

    floor.EnableKeyword("_EmissionEnabled");
    // Enabling is idempotent: a second call adds no duplicate, so a single disable is enough to
    // switch the keyword off.
    floor.EnableKeyword("_EmissionEnabled");
    EXPECT_EQ(floor.ShaderKeywords().size(), 1u);
    floor.DisableKeyword("_EmissionEnabled");
    EXPECT_FALSE(floor.IsKeywordEnabled("_EmissionEnabled"));
}

TEST_F(RenderModelTest, MaterialGivesTheRendererItsOwnCopyOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Seat", Color::Blue());
    MeshRenderer* a = MakeCube("a", shared);
    MeshRenderer* b = MakeCube("b", shared);

    // The first Material() call clones the shared material and puts the clone in the renderer's
    // slot. Later calls return that same clone, and SharedMaterial() returns it too, while b still
    // points to the original.
    auto own = a->Material();
    own->SetColor(Color::Red());
    EXPECT_EQ(a->Material(), own);
    EXPECT_EQ(a->SharedMaterial(), own);
    EXPECT_EQ(own->Name(), "Seat (Instance)");
    EXPECT_EQ(shared->Color(), Color::Blue());
    EXPECT_EQ(b->SharedMaterial(), shared);

    // Assigning the shared material again replaces the clone, so the next Material() call has to
    // clone once more instead of handing out the shared object.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->Material(), shared);
}

TEST_F(RenderModelTest, PropertyBlockOverridesOneRendererAndIsCopiedInAndOut) {
    auto shared = Material::Create("Block", Color::Gray());
    MeshRenderer* picked = MakeCube("picked", shared);
    MeshRenderer* other = MakeCube("other", shared);
    const int baseColor = Shader::PropertyToID("_BaseColor");
    const int emissionOn = Shader::PropertyToID("_EmissionEnabled");

    MaterialPropertyBlock saved;
    // Reading from a renderer without a block yields an empty one. It is kept to restore that
    // state at the end.
    picked->GetPropertyBlock(saved);
    EXPECT_TRUE(saved.IsEmpty());

    MaterialPropertyBlock selection;
    selection.SetColor(baseColor, Color::Yellow());
    selection.SetFloat(emissionOn, 1.0f);
    picked->SetPropertyBlock(selection);
    selection.SetColor(baseColor, Color::Green()); // the renderer kept its own copy

    EXPECT_EQ(picked->ResolveColor(baseColor), Color::Yellow());
    EXPECT_EQ(picked->ResolveFloat(emissionOn), 1.0f);
    // Only the picked renderer is overridden; the other one falls through to the material they
    // share, which is itself unchanged.
    EXPECT_EQ(other->ResolveColor(baseColor), Color::Gray());
    EXPECT_EQ(shared->Color(), Color::Gray());

    MaterialPropertyBlock readBack;
    picked->GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor(baseColor), Color::Yellow());

    // Setting an empty block removes the override altogether, so the colour resolves to the
    // material's grey again.
    picked->SetPropertyBlock(saved);
    EXPECT_FALSE(picked->HasPropertyBlock());
    EXPECT_EQ(picked->ResolveColor(baseColor), Color::Gray());
}

TEST_F(RenderModelTest, BlendShapeWeightsMovePartsAndRejectBadIndices) {
    MeshPart body;
    body.scale = {1, 1, 4};
    // Each blend shape lists a part index with the offset and scale it adds at full weight. Lid
    // moves nothing but still takes index 1, which puts Columns at 2.
    auto mesh = Mesh::Composite("Plane", {body},
                                {BlendShape{"Rows", {{0, {0, 0, 2}, {0, 0, 4}}}}, BlendShape{"Lid", {}},
                                 BlendShape{"Columns", {{0, {1, 0, 0}, {2, 0, 0}}}}});
    auto* skinned = GameObject::Create("plane")->AddComponent<SkinnedMeshRenderer>(mesh);
    EXPECT_EQ(skinned->BlendShapeCount(), 3);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Columns"), 2);

    skinned->SetBlendShapeWeight(2, 25.4f);
    skinned->SetBlendShapeWeight(0, 1.6f);
    EXPECT_FLOAT_EQ(skinned->GetBlendShapeWeight(2), 25.4f);
    const MeshPart part = skinned->CurrentParts().at(0);
    // Weights are percentages: 25.4 of Columns adds 0.254 of its scale delta 2, so x goes from 1
    // to 1.508.
    EXPECT_FLOAT_EQ(part.scale.x, 1.0f + 2.0f * 0.254f);
    // Both shapes act on the same part and add up; Rows at 1.6 contributes 0.016 of its offset 2,
    // which is 0.032.
    EXPECT_FLOAT_EQ(part.offset.z, 2.0f * 0.016f);

    // A bad index is logged on write and reads as zero, so callers with a wrong index get no
    // exception.
    skinned->SetBlendShapeWeight(3, 10.0f);
    EXPECT_TRUE(Logged("Blend shape index 3 out of range"));
    EXPECT_EQ(skinned->GetBlendShapeWeight(-1), 0.0f);
}

// Builds a system whose particles all come from one burst of 40 at time zero, as the steady rate
// is 0. Play on awake and automatic seeding are off, so the test decides when the flight starts
// and the seed alone decides how it looks.
ParticleSystem* MakeConfetti(bool looping, std::uint32_t seed) {
    ParticleSystem::Settings s;
    s.playOnAwake = false;
    s.looping = looping;
    s.duration = 1.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 40}};
    s.startLifetime = {0.5f, 1.0f};
    s.startSpeed = {2.0f, 4.0f};
    s.startColors = {Color::Red(), Color::Yellow(), Color::Blue()};
    s.gravityModifier = 1.0f;
    s.useAutoRandomSeed = false;
    s.randomSeed = seed;
    return GameObject::Create("confetti")->AddComponent<ParticleSystem>(s);
}

TEST_F(RenderModelTest, ParticlesPlayStopAndRunOutDeterministically) {
    ParticleSystem* confetti = MakeConfetti(false, 7);
    EXPECT_FALSE(confetti->IsPlaying());

    confetti->Play();
    EXPECT_TRUE(confetti->IsPlaying());
    // The burst at time zero is emitted within Play itself, before a frame has run.
    EXPECT_EQ(confetti->ParticleCount(), 40);
    Frames(10);
    const std::vector<ParticleSystem::Particle> snapshot = confetti->Particles();

    // A one-shot stops by itself once its duration is over and its last particle has died.
    Seconds(2.0);
    // The burst comes at time 0 and lifetimes are at most 1 second, as is the duration, so 2
    // seconds leave room to spare.
    EXPECT_FALSE(confetti->IsPlaying());
    EXPECT_EQ(confetti->ParticleCount(), 0);

    // The same seed gives the same flight.
    ParticleSystem* again = MakeConfetti(false, 7);
    again->Play();
    Frames(10);
    // Sizes are compared with ASSERT because the lines below index element 5, which would be out
    // of range in a shorter list.
    ASSERT_EQ(again->Particles().size(), snapshot.size());
    EXPECT_EQ(again->Particles()[5].position, snapshot[5].position);
    EXPECT_EQ(again->Particles()[5].color, snapshot[5].color);

    // Stop ends emission at once; the live particles fade out unless the stop clears them.
    ParticleSystem* looping = MakeConfetti(true, 9);
    looping->Play();
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    // IsPlaying and IsAlive differ here: emission has ended, but particles from the burst are
    // still in flight.
    EXPECT_TRUE(looping->IsAlive());
    looping->Play();
    looping->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(looping->IsAlive());
}

TEST_F(RenderModelTest, RenderWorldListsLiveRenderersInCreationOrder) {
    auto material = Material::Create("M");
    MeshRenderer* first = MakeCube("first", material);
    MeshRenderer* second = MakeCube("second", material);
    MeshRenderer* third = MakeCube("third", material);
    auto& world = runtime->Get<RenderWorld>();

    second->SetEnabled(false);
    // The outline must neither add an entry of its own nor take its object out of the list.
    third->GetGameObject().AddComponent<Outline>(Color::Yellow(), 6.0f);
    EXPECT_EQ(world.Renderers(), (std::vector<Renderer*>{first, third}));
    // Enabling again puts the renderer back between the other two rather than at the end, so
    // toggling one doesn't change the draw order.
    second->SetEnabled(true);
    EXPECT_EQ(world.Renderers(), (std::vector<Renderer*>{first, second, third}));
    // Deactivating the object hides its renderer just as disabling the component does.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(world.Renderers(), (std::vector<Renderer*>{second, third}));
}

TEST_F(RenderModelTest, CameraRigDrivesTheMainCameraFromTheLiveVirtualCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    GameObject* target = GameObject::Create("grid centre");
    target->GetTransform().SetPosition({1, 0, 2});

    auto* wide = GameObject::Create("wide")->AddComponent<VirtualCamera>();
    wide->SetOrthographicSize(9.0f);
    auto* rig = GameObject::Create("rig")->AddComponent<VirtualCamera>();
    // Both virtual cameras are enabled, and the rig goes live because its priority is above the
    // one wide was left with.
    rig->SetPriority(20);
    rig->SetOrthographicSize(5.7f);
    rig->SetFollow(target);
    rig->SetFollowOffset({0, 10, -10});

    Frames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.7f);
    // Target (1, 0, 2) plus offset (0, 10, -10) gives (1, 10, -8).
    EXPECT_EQ(cameraObject->GetTransform().Position(), glm::vec3(1, 10, -8));

    // Without a follow target the virtual camera stays where it is and code may move it.
    rig->SetFollow(nullptr);
    rig->GetTransform().Translate({0, 0, -35});
    rig->SetOrthographicSize(6.75f);
    Frames(1);
    // The move starts from where following left the camera: z goes from -8 to -43, and x and y
    // stay.
    EXPECT_EQ(cameraObject->GetTransform().Position(), glm::vec3(1, 10, -43));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.75f);

    // The next one down takes over when the live camera goes.
    rig->SetEnabled(false);
    // The hand-over shows in the main camera only after the rig has run for a frame.
    Frames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f);
    EXPECT_EQ(runtime->Get<CameraRig>().LiveCamera(), wide);
}

} // namespace
