// Character models: which addon objects a model shows in selected and in preview mode, the order the
// kinds are settled in, the hair's shape under the hat, the full-torso rule and whom it addresses, the
// rebind of a model's entries to its character's own assets, and models with pieces missing.
#include "toolkit/tests/CharacterAssets.h"
#include "toolkit/tests/CharacterManagerObjects.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <map>
#include <string>
#include <vector>

using Engine::GameObject;
using KvTest::AddonFile;
using KvTest::CharacterAssets;
using KvTest::CharacterFile;
using Event = KvCharacterManagerEvent;
using Kind = KvCharacterAddonsType;

namespace {

// Notes each display object as it is switched on.
class ShownOrder : public Engine::Behaviour {
public:
    // Static because the display objects are created deep inside the models and have no link to
    // the test. While it is null, switching an object on records nothing.
    static inline std::vector<std::string>* log = nullptr;

protected:
    void OnEnable() override {
        if (log)
            log->push_back(GetGameObject().Name());
    }
};

// The mesh names are what the hair tests read back, so the two must differ from each other and
// from the primitive that a display object starts with.
const std::string FullMesh = R"({"Name": "Full", "Parts": [{"Shape": "Sphere"}]})";
const std::string HalfMesh = R"({"Name": "Half", "Parts": [{"Shape": "Cube"}]})";

// A model of primitive pieces: one holder per kind, one display object per entry, named
// "<model>/<addon>" and inactive until the model shows it.
struct Model {
    // Both members point at objects owned by the runtime, so a Model can be copied and dropped
    // freely; it is valid as long as the fixture's objects live.
    KvCharacterAddonsManager* manager = nullptr;
    std::map<Kind, GameObject*> holders;

    // A kind without a holder throws here instead of giving back a null object.
    [[nodiscard]] GameObject& Holder(Kind kind) const { return *holders.at(kind); }
};

class KvCharacterAddonsManagerTest : public Engine::Testing::EngineFixture {
protected:
    // Ada wears Cap (hat 0), Curls, Shirt, Jeans and Shades, and owns TopHat (hat 1) and the full Robe.
    // Bo owns the universal full Cape, which Ada lists too.
    void SetUp() override {
        EngineFixture::SetUp();
        // The character events are static and shared between tests, so they are reset both before
        // and after each one.
        KvTest::ResetCharacterManagerEvent();
        // Set before any model is built, so that the first activation is already recorded.
        ShownOrder::log = &shown;
        assets.Add(
            CharacterFile{.name = "Ada",
                          .id = 1,
                          .locked = false,
                          .selected = true,
                          .addons = {"Cap", "TopHat", "Curls", "Shirt", "Robe", "Jeans", "Shades", "Cape"}});
        assets.Add(CharacterFile{.name = "Bo", .id = 2, .locked = false, .addons = {"Cape", "BoJeans"}});
        // The two hats differ in Id on purpose: 0 calls for full hair and 1 for half hair.
        Unlocked({.name = "Cap", .id = 0, .selected = true, .owner = "Ada"});
        Unlocked({.name = "TopHat", .id = 1, .owner = "Ada"});
        // Carries both meshes inline, so either hat finds the shape it asks for.
        Unlocked({.name = "Curls",
                  .cls = "KvCharacterHairAddonSo",
                  .kind = Kind::Hair,
                  .selected = true,
                  .owner = "Ada",
                  .extra = "\"FullHairMesh\": " + FullMesh + ", \"HalfHairMesh\": " + HalfMesh});
        Unlocked({.name = "Shirt",
                  .cls = "KvCharacterTorsoAddonSo",
                  .kind = Kind::Torso,
                  .selected = true,
                  .owner = "Ada"});
        // Owned but not worn. Its full-torso flag is what hides the legs once a test selects it.
        Unlocked({.name = "Robe",
                  .cls = "KvCharacterTorsoAddonSo",
                  .id = 2,
                  .kind = Kind::Torso,
                  .owner = "Ada",
                  .extra = "\"IsFullTorso\": true"});
        // Listed by both characters but owned by Bo, which separates the wearer of an addon from
        // its owner.
        Unlocked({.name = "Cape",
                  .cls = "KvCharacterTorsoAddonSo",
                  .id = 3,
                  .kind = Kind::Torso,
                  .universal = true,
                  .owner = "Bo",
                  .extra = "\"IsFullTorso\": true"});
        Unlocked({.name = "Jeans",
                  .cls = "KvCharacterLegsAddonSo",
                  .kind = Kind::Legs,
                  .selected = true,
                  .owner = "Ada"});
        // Gives Bo legs of his own, so a model of his has something under the holder that the Cape
        // hides.
        Unlocked({.name = "BoJeans",
                  .cls = "KvCharacterLegsAddonSo",
                  .kind = Kind::Legs,
                  .selected = true,
                  .owner = "Bo"});
        Unlocked({.name = "Shades",
                  .cls = "KvCharacterGlassesAddonSo",
                  .kind = Kind::Glasses,
                  .selected = true,
                  .owner = "Ada"});
        // Made once all the files above are in place, so that it finds both characters and their
        // addons.
        characters = KvTest::MakeCharacterManager();
        ada = CharacterAssets::Character("Ada");
        bo = CharacterAssets::Character("Bo");
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture and would dangle once the test object is
        // gone.
        ShownOrder::log = nullptr;
        KvTest::ResetCharacterManagerEvent();
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }

    void Unlocked(AddonFile file) const {
        // The argument is a copy, so the caller's record stays as written. Unlocked addons let the
        // tests select freely.
        file.locked = false;
        assets.Add(file);
    }

    // Built inactive, so the fields are in place when it first becomes active.
    Model MakeModel(const std::string& name, const std::shared_ptr<KvCharacterDataSo>& character,
                    bool preview, const std::vector<std::string>& addons, bool activate = true) {
        Model model;
        GameObject* root = GameObject::Create(name, false);
        model.manager = root->AddComponent<KvCharacterAddonsManager>();
        model.manager->CharacterData = character;
        // True makes a preview model, which follows the load events; false makes one that shows
        // what its character has selected.
        model.manager->listenCharacterManagerEvents = preview;
        // Holders start active while the display objects under them start inactive. An inactive
        // holder in a test therefore means that a rule switched it off.
        for (Kind kind : KvCharacterAddonsManager::KindOrder)
            model.holders[kind] = GameObject::Create(name + " holder " + std::to_string(int(kind)), true,
                                                     &root->GetTransform());
        model.manager->hatsHandler.AddonsHolder = model.holders[Kind::Hat];
        model.manager->hairHandler.AddonsHolder = model.holders[Kind::Hair];
        model.manager->torsoHandler.AddonsHolder = model.holders[Kind::Torso];
        model.manager->legsHandler.AddonsHolder = model.holders[Kind::Legs];
        model.manager->glassesHandler.AddonsHolder = model.holders[Kind::Glasses];
        for (const std::string& addon : addons)
            AddEntry(model, name + "/" + addon, CharacterAssets::Addon(addon));
        // Leaving the model inactive lets a test add further entries that must be there at the
        // first activation.
        if (activate)
            root->SetActive(true);
        return model;
    }

    static void AddEntry(Model& model, const std::string& objectName,
                         const std::shared_ptr<KvCharacterAddonSo>& addon) {
        // The asset itself decides the kind, and with it both the parent holder and the list that
        // gets the entry.
        const Kind kind = addon->AddonType();
        GameObject* object = GameObject::Create(objectName, false, &model.Holder(kind).GetTransform());
        // Added while the object is inactive, so its first OnEnable comes when the model shows the
        // object and not during the build.
        object->AddComponent<ShownOrder>();
        // The capsule is the mesh a hair keeps when no other is assigned; the test of a missing
        // hair mesh looks for this name.
        auto* renderer = object->AddComponent<Engine::MeshRenderer>(
            Engine::Mesh::Primitive(Engine::PrimitiveType::Capsule));
        KvCharacterAddonsManager& m = *model.manager;
        // Hats and glasses are entered by object, hair, torso and legs by renderer. If an asset's
        // class does not fit its kind, the cast gives null and the entry has no addon.
        switch (kind) {
        case Kind::Hat:
            m.hatsHandler.Hats().push_back(
                {std::dynamic_pointer_cast<KvCharacterHatsAddonSo>(addon), object});
            break;
        case Kind::Hair:
            m.hairHandler.Hairs().push_back(
                {std::dynamic_pointer_cast<KvCharacterHairAddonSo>(addon), renderer});
            break;
        case Kind::Torso:
            m.torsoHandler.Torso().push_back(
                {std::dynamic_pointer_cast<KvCharacterTorsoAddonSo>(addon), renderer});
            break;
        case Kind::Legs:
            m.legsHandler.Legs().push_back(
                {std::dynamic_pointer_cast<KvCharacterLegsAddonSo>(addon), renderer});
            break;
        case Kind::Glasses:
            m.glassesHandler.Glasses().push_back(
                {std::dynamic_pointer_cast<KvCharacterGlassesAddonSo>(addon), object});
            break;
        default:
            // This macro returns from the function, which is possible because AddEntry returns
            // void.
            FAIL() << "no holder for this kind";
        }
    }

    static bool Shows(const std::string& objectName) {
        // Tried first; the scan below goes through the runtime's whole object list, so a display
        // object that the search does not return, such as an inactive one, is still found.
        GameObject* object = Engine::FindGameObject(objectName);
        if (!object) {
            for (const auto& o : Engine::Runtime::Current().Objects())
                if (o && o->Name() == objectName)
                    return o->ActiveSelf();
            // A mistyped name fails the test instead of passing as "not shown".
            ADD_FAILURE() << "no object " << objectName;
            return false;
        }
        return object->ActiveSelf();
    }
    static std::string HairMesh(const std::string& objectName) {
        for (const auto& o : Engine::Runtime::Current().Objects())
            if (o && o->Name() == objectName)
                return o->GetComponent<Engine::MeshRenderer>()->Mesh()->Name();
        // Matches none of the mesh names in use, so a wrong object name fails the comparison.
        return "<none>";
    }
    static std::shared_ptr<KvCharacterAddonSo> Addon(const std::string& name) {
        return CharacterAssets::Addon(name);
    }

    // Listed in a different order from the one the kinds are settled in, so the recorded order
    // cannot come from the entries.
    const std::vector<std::string> everything{"Cap",  "TopHat", "Curls",  "Shirt",
                                              "Robe", "Jeans",  "Shades", "Cape"};
    CharacterAssets assets;
    KvCharacterManager* characters = nullptr;
    std::shared_ptr<KvCharacterDataSo> ada;
    std::shared_ptr<KvCharacterDataSo> bo;
    std::vector<std::string> shown;
};

TEST_F(KvCharacterAddonsManagerTest, TheSelectedModelSettlesTheKindsInOrderWithTheHairLast) {
    MakeModel("A", ada, false, everything);
    // Glasses, hat, legs, torso, then hair. The list is exact, so it also shows that TopHat and
    // Robe were not switched on even briefly. Hair comes last because its shape depends on the hat
    // already chosen.
    EXPECT_EQ(shown, (std::vector<std::string>{"A/Shades", "A/Cap", "A/Jeans", "A/Shirt", "A/Curls"}));
    EXPECT_FALSE(Shows("A/TopHat"));
    EXPECT_FALSE(Shows("A/Robe"));
}

TEST_F(KvCharacterAddonsManagerTest, TheHairIsFullUnderAHatWithIdZeroOrNoHatAndHalfUnderAnyOther) {
    // A follows the worn addons and P the loaded ones, which lets the same steps give different
    // hair on the two.
    MakeModel("A", ada, false, everything);
    MakeModel("P", ada, true, everything);
    EXPECT_EQ(HairMesh("A/Curls"), "Full");

    Event::LoadCharacter(ada, false);
    EXPECT_EQ(HairMesh("P/Curls"), "Full");
    // The top hat has Id 1, so Curls changes from its full to its half mesh, and the cap gives way
    // to the new hat.
    Event::SelectAddon(Addon("TopHat"));
    EXPECT_EQ(HairMesh("A/Curls"), "Half") << "in the same refresh that puts the hat on";
    EXPECT_TRUE(Shows("A/TopHat"));
    EXPECT_FALSE(Shows("A/Cap"));
    EXPECT_EQ(HairMesh("P/Curls"), "Half");

    // Trying the cap on in the preview gives full hair there, while the top hat is still worn.
    Event::LoadAddon(Addon("Cap"), false);
    EXPECT_EQ(HairMesh("P/Curls"), "Full");
    EXPECT_TRUE(Shows("P/Cap"));
    EXPECT_EQ(HairMesh("A/Curls"), "Half");

    // No hat worn at all.
    Addon("TopHat")->SetIsSelected(false);
    Event::RefreshUI();
    EXPECT_EQ(HairMesh("A/Curls"), "Full");
    EXPECT_FALSE(Shows("A/TopHat"));
}

TEST_F(KvCharacterAddonsManagerTest, AFullTorsoHidesTheLegsOnEveryModelOfItsCharacter) {
    const Model a1 = MakeModel("A1", ada, false, everything);
    const Model a2 = MakeModel("A2", ada, true, everything);
    const Model b = MakeModel("B", bo, false, {"Cape"});
    Event::LoadCharacter(ada, false);
    Event::SelectAddon(Addon("Robe"));
    // The rule acts on the holder, so the check reads the holder and not the jeans, whose own
    // switch may still be on.
    EXPECT_FALSE(a1.Holder(Kind::Legs).ActiveSelf());
    EXPECT_FALSE(a2.Holder(Kind::Legs).ActiveSelf());
    EXPECT_TRUE(b.Holder(Kind::Legs).ActiveSelf()) << "another character's model";
    // The shirt is not a full torso, so selecting it brings the legs holder back on both of Ada's
    // models.
    Event::SelectAddon(Addon("Shirt"));
    EXPECT_TRUE(a1.Holder(Kind::Legs).ActiveSelf());
    EXPECT_TRUE(a2.Holder(Kind::Legs).ActiveSelf());
}

TEST_F(KvCharacterAddonsManagerTest, AUniversalTorsoSendsItsRuleToItsOwnersModels) {
    const Model a = MakeModel("A", ada, false, everything);
    const Model b = MakeModel("B", bo, false, {"Cape", "BoJeans"});
    Event::LoadCharacter(ada, false);
    // Ada wears the Cape, but its owner is Bo. The rule is sent for the owner, so Bo's legs holder
    // goes off while Ada's stays on.
    Event::SelectAddon(Addon("Cape"));
    EXPECT_TRUE(Shows("A/Cape"));
    EXPECT_TRUE(a.Holder(Kind::Legs).ActiveSelf()) << "the wearer is not the owner";
    EXPECT_FALSE(b.Holder(Kind::Legs).ActiveSelf());
}

TEST_F(KvCharacterAddonsManagerTest, AKindWithNothingSelectedHidesInSelectedModeAndStaysInPreview) {
    MakeModel("A", ada, false, everything);
    MakeModel("P", ada, true, everything);
    // The preview has to show the glasses first; otherwise their staying on could not be seen.
    Event::LoadCharacter(ada, false);
    ASSERT_TRUE(Shows("P/Shades"));
    // No other glasses exist, so this kind now has no selected addon at all. A hides its entry,
    // while P keeps what it showed last.
    Addon("Shades")->SetIsSelected(false);
    Event::RefreshUI();
    EXPECT_FALSE(Shows("A/Shades"));
    EXPECT_TRUE(Shows("P/Shades"));
}

TEST_F(KvCharacterAddonsManagerTest, TwoEntriesOfOneAssetAreBothShown) {
    // Kept inactive until the second entry is in, so that both take part in the first refresh.
    Model model = MakeModel("A", ada, false, everything, false);
    AddEntry(model, "A/Cap again", Addon("Cap"));
    model.manager->GetGameObject().SetActive(true);
    // The match is made entry by entry and does not stop at the first hit.
    EXPECT_TRUE(Shows("A/Cap"));
    EXPECT_TRUE(Shows("A/Cap again"));
}

TEST_F(KvCharacterAddonsManagerTest, AHairWithoutTheChosenMeshIsShownWithItsOldMeshAndSaysSoInTheEditor) {
    // Replaces the hair from SetUp with one that has no full mesh. Ada wears the cap with Id 0, so
    // the full mesh is exactly the one asked for.
    assets.folder.Write("CharactersData/Addons/Curls.json",
                        R"({"Class": "KvCharacterHairAddonSo", "CharacterAddon": {"Id": 4, "IsLocked": false,
                            "IsSelected": true, "AddonType": 7}, "HalfHairMesh": )" +
                            HalfMesh + "}");
    // Order matters: the cache is emptied first, then the manager is rebuilt and Ada fetched
    // again. Any of them left over from SetUp would still lead to the old Curls with both meshes.
    Engine::Assets::ClearCache();
    KvTest::DestroyCharacterManagers();
    characters = KvTest::MakeCharacterManager();
    ada = CharacterAssets::Character("Ada");
    // Switched on just before the model is built, since the message is expected from the model's
    // first refresh.
    Engine::Log::SetInsideEditor(true);
    MakeModel("A", ada, false, everything);
    EXPECT_TRUE(Shows("A/Curls"));
    EXPECT_EQ(HairMesh("A/Curls"), "Capsule");
    EXPECT_TRUE(Logged("No Hair Mesh Found For Hair Addon With ID 4", Engine::LogLevel::Info));
}

TEST_F(KvCharacterAddonsManagerTest, EntriesAreReboundToTheCharactersOwnAssetsOfTheSameId) {
    // A model made for another character's assets: its hat entries carry Bo-owned hats of Ids 0 and 1,
    // and one hat of an Id Ada has not.
    Unlocked({.name = "OtherCap", .id = 0, .owner = "Bo"});
    Unlocked({.name = "OtherTopHat", .id = 1, .owner = "Bo"});
    Unlocked({.name = "Odd", .id = 8, .owner = "Bo"});
    // Built without entries and inactive, because the rebind is expected when the model becomes
    // active.
    Model model = MakeModel("A", ada, false, {}, false);
    for (const char* hat : {"OtherCap", "OtherTopHat", "Odd"})
        AddEntry(model, std::string("A/") + hat, Addon(hat));
    model.manager->GetGameObject().SetActive(true);
    // A reference to the manager's own list, so the lines below see the entries as the activation
    // left them.
    const auto& hats = model.manager->hatsHandler.Hats();
    // Matched by Id within the kind: OtherCap has Id 0 like Cap, and OtherTopHat has Id 1 like
    // TopHat.
    EXPECT_EQ(hats[0].addon, Addon("Cap"));
    EXPECT_EQ(hats[1].addon, Addon("TopHat"));
    // Ada has no hat with Id 8, so this entry keeps the asset it came with.
    EXPECT_EQ(hats[2].addon, Addon("Odd"));
    // The rebind swaps the asset and leaves the display object, so the object still bears the old
    // name while following Ada's cap.
    EXPECT_TRUE(Shows("A/OtherCap")) << "shown as Ada's worn cap";
}

TEST_F(KvCharacterAddonsManagerTest, MissingPiecesArePassedOver) {
    // A preview with nothing loaded, entries without an addon or a display object, a model without a
    // character: each refresh passes them over.
    Model preview = MakeModel("P", ada, true, {"Cap"});
    preview.manager->hatsHandler.Hats().push_back({nullptr, GameObject::Create("no addon", false)});
    // The reverse gap: a valid addon, the same as in the first entry, with no object to switch on.
    preview.manager->hatsHandler.Hats().push_back(
        {std::dynamic_pointer_cast<KvCharacterHatsAddonSo>(Addon("Cap")), {}});
    Event::RefreshUI();
    // A preview shows nothing before a character is loaded, even though the cap is selected on the
    // asset.
    EXPECT_FALSE(Shows("P/Cap"));
    Event::LoadCharacter(ada, false);
    // The incomplete entries beside it do not keep the good one from being shown.
    EXPECT_TRUE(Shows("P/Cap"));
    EXPECT_FALSE(Shows("no addon"));
    MakeModel("Nobody", nullptr, false, {"Cap"});
    // With no character given the call addresses no model, so Ada's hat holder must stay on.
    KvCharacterAddonsManagerEvent::DisableAddon(Kind::Hat, nullptr);
    EXPECT_TRUE(preview.Holder(Kind::Hat).ActiveSelf());
    Event::RefreshUI();
    // The gaps are passed over silently, including by the model without a character during the
    // last refresh.
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
