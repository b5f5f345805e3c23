// Selection effects: the fan-out's fixed order (only the effects that are set), the model lift and
// its return, the scale pulse and its restore, haptics through the game manager, and the material
// looks applied through the renderer's property block.
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/misc/KvConstants.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// One list shared by all the tracing effects, so that calls on different components end up in a
// single order. It outlives a test, so the fixture has to empty it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Each effect type with a line in the trace before its own work.
template <class Effect> class Traced : public Effect {
public:
    // The line is written before the effect's own work, so the trace shows the order in which the
    // effects were called, whatever that work does.
    void Select() override {
        Trace().push_back("select " + name);
        Effect::Select();
    }
    void Deselect() override {
        Trace().push_back("deselect " + name);
        Effect::Deselect();
    }
    // Set after the component is added, so it must be filled in before the first Select or
    // Deselect, or the trace line lacks its name.
    std::string name;
};

// The offset effect has its own pair of methods instead of Select and Deselect, so the Traced
// template does not fit it. The base methods are not called, which is why no model holder is
// needed.
class TracedOffset : public SelectionOffset {
public:
    void ApplySelectionOffset() override { Trace().push_back("select offset"); }
    void RemoveSelectionOffset() override { Trace().push_back("deselect offset"); }
};

// Derives straight from the selection base, so there is no effect work to pass the call on to and
// the trace line is all it does.
class CellBlocker : public KvSelectionBase {
public:
    void Select() override { Trace().push_back("select cellBlocker"); }
    void Deselect() override { Trace().push_back("deselect cellBlocker"); }
};

class KvSelectableObjectTest : public Engine::Testing::EngineFixture {
protected:
    // Lines left by an earlier test would otherwise show up in this test's expected order.
    void SetUp() override {
        EngineFixture::SetUp();
        Trace().clear();
    }

    // Adds the traced subclass but hands back a reference to the plain effect type, which is what
    // the selectable's fields hold. Calls through it still reach the tracing overrides.
    template <class Effect> Engine::Ref<Effect> Add(GameObject& g, const std::string& name) {
        auto* effect = g.AddComponent<Traced<Effect>>();
        effect->name = name;
        return Engine::Ref<Effect>(effect);
    }
};

// Sets all ten effects and compares the trace with the full list, then repeats the check with two
// effects to show that unset ones are skipped.
TEST_F(KvSelectableObjectTest, EffectsRunInTheirFixedOrderAndOnlyWhenSet) {
    GameObject* g = GameObject::Create("block");
    auto* selectable = g->AddComponent<KvSelectableObject>();
    // Set in reverse so that the order can only come from the fan-out.
    selectable->selectionCellBlocker = g->AddComponent<CellBlocker>();
    selectable->selectionSoundsFx = Add<KvSelectionSoundsFx>(*g, "sounds");
    selectable->selectionHaptics = Add<KvSelectionHaptics>(*g, "haptics");
    selectable->selectionPlaceholder = Add<KvSelectionPlaceholder>(*g, "placeholder");
    selectable->selectionScale = Add<KvSelectionScale>(*g, "scale");
    selectable->selectionObjects = Add<KvSelectionObjects>(*g, "objects");
    selectable->selectionParticles = Add<KvSelectionParticles>(*g, "particles");
    selectable->selectionOutliner = Add<KvSelectionOutliner>(*g, "outliner");
    selectable->selectionMaterial = Add<KvSelectionMaterial>(*g, "material");
    selectable->selectionOffset = g->AddComponent<TracedOffset>();

    selectable->Select();
    EXPECT_THAT(Trace(), testing::ElementsAre("select offset", "select material", "select outliner",
                                              "select particles", "select objects", "select scale",
                                              "select placeholder", "select haptics", "select sounds",
                                              "select cellBlocker"));
    // Cleared so that the count of 10 below covers the deselect calls alone.
    Trace().clear();
    selectable->Deselect();
    // Deselecting runs from the offset to the cell blocker as selecting does, not in reverse.
    EXPECT_EQ(Trace().front(), "deselect offset");
    EXPECT_EQ(Trace().back(), "deselect cellBlocker");
    EXPECT_EQ(Trace().size(), 10u);

    // Haptics are set before scale here too, yet scale must come first. The other eight fields
    // stay empty and leave no line.
    GameObject* sparse = GameObject::Create("sparse");
    auto* few = sparse->AddComponent<KvSelectableObject>();
    few->selectionHaptics = Add<KvSelectionHaptics>(*sparse, "haptics");
    few->selectionScale = Add<KvSelectionScale>(*sparse, "scale");
    Trace().clear();
    few->Select();
    EXPECT_THAT(Trace(), testing::ElementsAre("select scale", "select haptics"));
}

// The lift is one unit on the local y axis, from 0.5 to 1.5. The model is a child of the block, so
// local positions are checked.
TEST_F(KvSelectableObjectTest, TheModelLiftsInAQuarterSecondAndDropsInATenth) {
    GameObject* block = GameObject::Create("block");
    GameObject* model = GameObject::Create("model", true, &block->GetTransform());
    model->GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto* offset = block->AddComponent<SelectionOffset>();
    offset->modelHolder = model;
    // Lets the component go through its start step before the first lift.
    Frames(1);

    offset->ApplySelectionOffset();
    // At 0.1 s the 0.25 s lift must still be under way. The next 0.2 s bring the total to 0.3 s,
    // past its end.
    Seconds(0.1);
    EXPECT_LT(model->GetTransform().LocalPosition().y, 1.5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().y, 1.5f);
    offset->RemoveSelectionOffset();
    // 0.12 s is just over the 0.1 s drop but less than half the lift time, so a drop as slow as
    // the lift would fail here.
    Seconds(0.12);
    EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().y, 0.5f);

    // Removing the offset before it was ever applied does not leave the model alone: it goes from
    // y = 2 to the origin, because no resting position has been stored.
    auto* fresh = GameObject::Create("fresh")->AddComponent<SelectionOffset>();
    GameObject* freshModel = GameObject::Create("freshModel");
    freshModel->GetTransform().SetLocalPosition({0, 2, 0});
    fresh->modelHolder = freshModel;
    // Without the tween the position is written within the call, so it can be checked with no
    // frames run.
    fresh->useTween = false;
    fresh->RemoveSelectionOffset();
    EXPECT_EQ(freshModel->GetTransform().LocalPosition(), glm::vec3(0)) << "nothing saved yet: the origin";
}

// The starting scale is 2 and not 1, so restoring the saved scale can be told apart from resetting
// to a default.
TEST_F(KvSelectableObjectTest, TheScalePulsesUntilDeselectedAndThenRestores) {
    GameObject* g = GameObject::Create("block");
    g->GetTransform().SetLocalScale(glm::vec3(2));
    auto* scale = g->AddComponent<KvSelectionScale>();
    scale->targetObj = g;

    // No scale has been saved at this point, so restoring must be skipped and the 2 left in place.
    scale->Deselect();
    EXPECT_EQ(g->GetTransform().LocalScale(), glm::vec3(2)) << "a deselect before any select does nothing";

    scale->Select();
    // One way of the pulse takes 0.35 s. It ends at 0.9 as an absolute scale, not at 0.9 times the
    // starting 2, which would be 1.8.
    Seconds(0.35);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 0.9f, 1e-3f);
    Seconds(0.35);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 2.0f, 1e-3f) << "yoyo back";
    // Moves 0.1 s into the next pulse, so the scale is off its resting value when the deselect
    // comes and has to be put back.
    Seconds(0.1);
    scale->Deselect();
    // Two more frames would expose a pulse that was still running after the deselect, since it
    // would move the scale away from 2 again.
    Frames(2);
    EXPECT_EQ(g->GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_FALSE(scale->isSelected);
}

// Three calls but two presets: selecting plays Selection, deselecting plays RigidImpact, and the
// last select adds nothing because the ignore flag is set by then.
TEST_F(KvSelectableObjectTest, HapticsPlayTheirPresetsUnlessIgnored) {
    auto& haptics = Services::Haptics::HapticsService::Current();
    auto* effect = GameObject::Create("block")->AddComponent<KvSelectionHaptics>();
    effect->Select();
    effect->Deselect();
    effect->ignoreSelectionHaptics = true;
    effect->Select();
    using Services::Haptics::HapticPreset;
    EXPECT_THAT(haptics.Played(), testing::ElementsAre(HapticPreset::Selection, HapticPreset::RigidImpact));
}

// Runs the same steps for each look type. The renderer starts with a property block of its own,
// which must return in full after the deselect.
TEST_F(KvSelectableObjectTest, MaterialLooksGoOnThePropertyBlockAndTheFoundBlockComesBack) {
    using Type = KvSelectionMaterial::MaterialSelectionType;
    using Ids = KvConstants::MaterialConstants::ShaderIds;
    const Engine::Color red = Engine::Color::FromBytes(255, 0, 0, 255);
    for (Type type : {Type::Texture, Type::Color, Type::Both}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Created inactive and switched on only after the renderer, its block and the looks are in
        // place, so the component first becomes active with everything set.
        GameObject* g = GameObject::Create("block", false);
        auto* renderer = g->AddComponent<Engine::MeshRenderer>();
        Engine::MaterialPropertyBlock found;
        // A recognisable value in the block from before the selection. Finding 3 again after the
        // deselect shows that this block came back.
        found.SetFloat(Ids::EmissionIntensity(), 3.0f);
        renderer->SetPropertyBlock(found);
        auto* material = g->AddComponent<KvSelectionMaterial>();
        material->render = renderer;
        material->selectionType = type;
        // The flag in each of the three looks switches emission. It is true for the texture and
        // the colour look and false for the combined one, which is what the EmissionEnabled check
        // below relies on.
        material->textureSelectionProperties = {"picked", true, "glow"};
        material->colorSelectionProperties = {red, true, red};
        material->textureColorSelectionProperties = {"picked", red, false, "glow", red};
        g->SetActive(true);

        material->Select();
        Engine::MaterialPropertyBlock shown;
        renderer->GetPropertyBlock(shown);
        // The texture is expected for Texture and Both, the colour for Color and Both, so each
        // check excludes just the one type that does not set it.
        EXPECT_EQ(shown.HasTexture(Ids::BaseMap()), type != Type::Color);
        EXPECT_EQ(shown.HasColor(Ids::BaseColor()), type != Type::Texture);
        EXPECT_EQ(shown.GetFloat(Ids::EmissionEnabled()) != 0.0f, type != Type::Both);

        material->Deselect();
        // Read again into the same variable, which held the selection look until now. The texture
        // must be gone from it and not merely be covered by the old values.
        renderer->GetPropertyBlock(shown);
        EXPECT_FLOAT_EQ(shown.GetFloat(Ids::EmissionIntensity()), 3.0f);
        EXPECT_FALSE(shown.HasTexture(Ids::BaseMap()));
    }
}

} // namespace
