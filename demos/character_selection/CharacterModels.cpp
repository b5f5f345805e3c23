/*
 * Builds the two selectable characters, Milo and Juno, from coloured primitives and registers each
 * as a template. A Look record holds what differs between them, and the shape functions turn it
 * into lists of mesh parts. When a template is instantiated, BuildFigure adds the addons manager
 * and the body, then fills a holder each for hats, hair, torso and legs. Each addon piece is
 * created inactive and paired with the addon asset of the same name, so a figure starts as a bare
 * body until pieces are switched on.
 */
#include "demos/character_selection/CharacterModels.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonAsset.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPart;
using Engine::PrimitiveType;

// Tuning values: one look per character, and the colours both share.
constexpr Color Eyes{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color Mouth{0.72f, 0.36f, 0.3f, 1.0f};
constexpr Color Shoes{0.2f, 0.18f, 0.2f, 1.0f};
// Worn under the overalls only; the shirt and the dress use colours from the Look.
constexpr Color Tee{0.96f, 0.96f, 0.94f, 1.0f};

// Both records below fill this by position, so a field that is added or moved here must be added
// or moved in both of them. Neighbouring colours have the same type, and the compiler won't notice
// if two are swapped.
struct Look {
    // The character's file under "CharactersData/" and the prefix of its addons' files.
    std::string file;
    // Joined to a suffix, it names both the asset and the scene object: "Milo" and "_Cap" give
    // "Milo_Cap".
    std::string name;
    Color skin;
    Color shirt;
    Color shirtTrim;
    Color fullTorso;
    // Colours the dress's belt or the overalls' shoulder straps.
    Color fullTorsoTrim;
    // Read in two places that have to agree: FullTorso picks the shape by it, and BuildFigure
    // picks the suffix "_Dress" or "_Overalls".
    bool dress;
    Color trousers;
    Color hat0;
    Color hat0Trim;
    // Works like `dress`: it picks both the shape in Hat0 and the suffix "_Beret" or "_Cap".
    bool beret;
    Color hat1;
    Color hat1Band;
};

const Look MiloLook{"01_Milo",
                    "Milo",
                    {0.95f, 0.78f, 0.63f, 1.0f},
                    {0.25f, 0.62f, 0.35f, 1.0f},
                    {0.18f, 0.45f, 0.26f, 1.0f},
                    {0.24f, 0.44f, 0.69f, 1.0f},
                    {0.17f, 0.32f, 0.53f, 1.0f},
                    false,
                    {0.45f, 0.33f, 0.22f, 1.0f},
                    {0.18f, 0.44f, 0.84f, 1.0f},
                    {0.11f, 0.29f, 0.59f, 1.0f},
                    false,
                    {0.16f, 0.16f, 0.2f, 1.0f},
                    {0.77f, 0.23f, 0.23f, 1.0f}};
const Look JunoLook{"02_Juno",
                    "Juno",
                    {0.93f, 0.74f, 0.6f, 1.0f},
                    {0.95f, 0.76f, 0.19f, 1.0f},
                    {0.79f, 0.61f, 0.09f, 1.0f},
                    {0.89f, 0.48f, 0.66f, 1.0f},
                    {0.7f, 0.31f, 0.49f, 1.0f},
                    true,
                    {0.2f, 0.55f, 0.55f, 1.0f},
                    {0.85f, 0.2f, 0.31f, 1.0f},
                    {0.61f, 0.13f, 0.21f, 1.0f},
                    true,
                    {0.42f, 0.25f, 0.66f, 1.0f},
                    {0.95f, 0.76f, 0.19f, 1.0f}};

// `euler` is in degrees and defaults to no rotation, so only tilted parts need to pass it.
MeshPart Part(PrimitiveType shape, glm::vec3 offset, glm::vec3 scale, Color color, glm::vec3 euler = {}) {
    MeshPart part;
    part.shape = shape;
    part.offset = offset;
    part.scale = scale;
    part.color = color;
    part.rotation = Engine::Transform::FromEuler(euler);
    return part;
}

// All the pieces of both figures share this one material, created on first use. The colours come
// from the mesh parts, and white leaves them as they are. Tinting it would tint every figure.
std::shared_ptr<Engine::Material> White() {
    static const std::shared_ptr<Engine::Material> material =
        Engine::Material::Create("Figure", Color::White());
    return material;
}

// Joins all the parts into one mesh, so a piece has a single renderer and is shown or hidden as a
// whole.
Engine::MeshRenderer* Piece(const std::string& name, GameObject& parent, std::vector<MeshPart> parts,
                            bool active = true) {
    GameObject* object = GameObject::Create(name, active, &parent.GetTransform());
    return object->AddComponent<Engine::MeshRenderer>(Engine::Mesh::Composite(name, std::move(parts)),
                                                      White());
}

// Gives null both when the asset can't be loaded and when its addon isn't a T, so a file of the
// wrong kind counts as missing.
template <class T> std::shared_ptr<T> AddonAt(const std::string& file) {
    auto asset = Engine::Assets::Load<KvCharacterAddonAsset>("CharactersData/Addons/" + file);
    return asset ? std::dynamic_pointer_cast<T>(asset->Addon()) : nullptr;
}

// The soles rest on y = 0 and the face looks along -z, where the eyes and mouth are. The head is
// centred at 2.65 and 0.9 across, so its top is at 3.1. The clothes and hats below are sized
// around these numbers, so a change here means checking them too.
std::vector<MeshPart> Body(const Look& look) {
    using P = PrimitiveType;
    return {Part(P::Sphere, {0.0f, 2.65f, 0.0f}, glm::vec3(0.9f), look.skin),
            Part(P::Sphere, {-0.17f, 2.7f, -0.4f}, glm::vec3(0.11f), Eyes),
            Part(P::Sphere, {0.17f, 2.7f, -0.4f}, glm::vec3(0.11f), Eyes),
            Part(P::Cube, {0.0f, 2.47f, -0.42f}, {0.16f, 0.04f, 0.04f}, Mouth),
            Part(P::Cylinder, {0.0f, 2.18f, 0.0f}, {0.3f, 0.1f, 0.3f}, look.skin),
            Part(P::Cylinder, {0.0f, 1.6f, 0.0f}, {0.72f, 0.5f, 0.5f}, look.skin),
            Part(P::Capsule, {-0.6f, 1.55f, 0.0f}, {0.22f, 0.42f, 0.22f}, look.skin, {0.0f, 0.0f, -8.0f}),
            Part(P::Capsule, {0.6f, 1.55f, 0.0f}, {0.22f, 0.42f, 0.22f}, look.skin, {0.0f, 0.0f, 8.0f}),
            Part(P::Cylinder, {-0.2f, 0.55f, 0.0f}, {0.24f, 0.55f, 0.24f}, look.skin),
            Part(P::Cylinder, {0.2f, 0.55f, 0.0f}, {0.24f, 0.55f, 0.24f}, look.skin),
            Part(P::Cube, {-0.2f, 0.07f, -0.05f}, {0.3f, 0.14f, 0.42f}, Shoes),
            Part(P::Cube, {0.2f, 0.07f, -0.05f}, {0.3f, 0.14f, 0.42f}, Shoes)};
}

// At 0.92 by 0.6 it encloses the 0.72 by 0.5 torso. The collar trim reaches z = -0.31 while the
// shirt's front is at -0.3, so it stands out by 0.01 and stays visible.
std::vector<MeshPart> Shirt(const Look& look) {
    using P = PrimitiveType;
    return {Part(P::Cube, {0.0f, 1.62f, 0.0f}, {0.92f, 0.95f, 0.6f}, look.shirt),
            Part(P::Cube, {-0.56f, 1.9f, 0.0f}, {0.32f, 0.36f, 0.38f}, look.shirt),
            Part(P::Cube, {0.56f, 1.9f, 0.0f}, {0.32f, 0.36f, 0.38f}, look.shirt),
            Part(P::Cube, {0.0f, 2.06f, -0.29f}, {0.32f, 0.06f, 0.04f}, look.shirtTrim)};
}

std::vector<MeshPart> FullTorso(const Look& look) {
    using P = PrimitiveType;
    // The belt is 0.04 wider and deeper than the bodice, so it shows all round. The skirt is one
    // wide cylinder around both legs.
    if (look.dress)
        return {Part(P::Cube, {0.0f, 1.7f, 0.0f}, {0.9f, 0.8f, 0.58f}, look.fullTorso),
                Part(P::Cylinder, {0.0f, 0.92f, 0.0f}, {1.25f, 0.42f, 0.95f}, look.fullTorso),
                Part(P::Cube, {0.0f, 1.32f, 0.0f}, {0.94f, 0.08f, 0.62f}, look.fullTorsoTrim)};
    // The bib runs from y = 1.68 to 2.04 and the block below it ends at 1.7, so they overlap by
    // 0.02 and no tee shows between them. The two leg cylinders match those in Trousers exactly
    // and would coincide with them if both pieces were shown.
    return {Part(P::Cube, {0.0f, 1.75f, 0.0f}, {0.88f, 0.7f, 0.56f}, Tee),
            Part(P::Cube, {-0.56f, 1.9f, 0.0f}, {0.3f, 0.34f, 0.36f}, Tee),
            Part(P::Cube, {0.56f, 1.9f, 0.0f}, {0.3f, 0.34f, 0.36f}, Tee),
            Part(P::Cube, {0.0f, 1.4f, 0.0f}, {0.94f, 0.6f, 0.62f}, look.fullTorso),
            Part(P::Cube, {0.0f, 1.86f, -0.3f}, {0.5f, 0.36f, 0.04f}, look.fullTorso),
            Part(P::Cube, {-0.22f, 2.05f, -0.3f}, {0.08f, 0.3f, 0.04f}, look.fullTorsoTrim),
            Part(P::Cube, {0.22f, 2.05f, -0.3f}, {0.08f, 0.3f, 0.04f}, look.fullTorsoTrim),
            Part(P::Cylinder, {-0.2f, 0.62f, 0.0f}, {0.3f, 0.5f, 0.3f}, look.fullTorso),
            Part(P::Cylinder, {0.2f, 0.62f, 0.0f}, {0.3f, 0.5f, 0.3f}, look.fullTorso)};
}

// The waistband reaches up to y = 1.16 and the shirt comes down to 1.145, so no skin shows between
// them. It is narrower than the shirt, which hangs over it.
std::vector<MeshPart> Trousers(const Look& look) {
    using P = PrimitiveType;
    return {Part(P::Cylinder, {-0.2f, 0.62f, 0.0f}, {0.3f, 0.5f, 0.3f}, look.trousers),
            Part(P::Cylinder, {0.2f, 0.62f, 0.0f}, {0.3f, 0.5f, 0.3f}, look.trousers),
            Part(P::Cube, {0.0f, 1.1f, 0.0f}, {0.8f, 0.12f, 0.52f}, look.trousers)};
}

std::vector<MeshPart> Hat0(const Look& look) {
    using P = PrimitiveType;
    if (look.beret)
        return {Part(P::Sphere, {0.06f, 3.0f, 0.0f}, {1.08f, 0.3f, 1.02f}, look.hat0, {0.0f, 0.0f, -10.0f}),
                Part(P::Cylinder, {0.0f, 2.9f, 0.0f}, {0.9f, 0.05f, 0.9f}, look.hat0Trim),
                Part(P::Cylinder, {0.1f, 3.18f, 0.0f}, {0.06f, 0.05f, 0.06f}, look.hat0Trim)};
    // The brim is pushed to z = -0.42, the side the face is on.
    return {Part(P::Sphere, {0.0f, 2.98f, 0.02f}, {0.98f, 0.52f, 0.98f}, look.hat0),
            Part(P::Cylinder, {0.0f, 2.93f, -0.42f}, {0.72f, 0.03f, 0.45f}, look.hat0Trim),
            Part(P::Sphere, {0.0f, 3.24f, 0.02f}, glm::vec3(0.1f), look.hat0Trim)};
}

std::vector<MeshPart> Hat1(const Look& look) {
    using P = PrimitiveType;
    // The band is 0.02 wider than the crown, so it isn't hidden inside it. The brim sits at 3.05,
    // just below the top of the head, so the hat doesn't float.
    return {Part(P::Cylinder, {0.0f, 3.42f, 0.0f}, {0.72f, 0.36f, 0.72f}, look.hat1),
            Part(P::Cylinder, {0.0f, 3.13f, 0.0f}, {0.74f, 0.07f, 0.74f}, look.hat1Band),
            Part(P::Cylinder, {0.0f, 3.05f, 0.0f}, {1.15f, 0.025f, 1.15f}, look.hat1)};
}

GameObject* Holder(const std::string& name, GameObject& root) {
    return GameObject::Create(name, true, &root.GetTransform());
}

// Each slot follows the same steps: create the holder, give it to the slot's handler, then list
// the pieces made under it. The holder comes first because the pieces need it as their parent.
void BuildFigure(GameObject& root, const Look& look) {
    auto* models = root.AddComponent<KvCharacterAddonsManager>();
    models->CharacterData = Engine::Assets::Load<KvCharacterDataSo>("CharactersData/" + look.file);
    // The one piece left active from the start, since it belongs to no slot.
    Piece("Body", root, Body(look));

    const std::string n = look.name;
    GameObject* hats = Holder("Hats", root);
    models->hatsHandler.AddonsHolder = hats;
    const std::string hat0 = look.beret ? "_Beret" : "_Cap";
    // Hats are listed by game object, whereas the other three slots list the piece's renderer. An
    // addon that fails to load still gets an entry, with a null asset beside its piece.
    models->hatsHandler.Hats() = {{AddonAt<KvCharacterHatsAddonSo>(n + hat0),
                                   &Piece(n + hat0, *hats, Hat0(look), false)->GetGameObject()},
                                  {AddonAt<KvCharacterHatsAddonSo>(n + "_TopHat"),
                                   &Piece(n + "_TopHat", *hats, Hat1(look), false)->GetGameObject()}};

    GameObject* hair = Holder("Hair", root);
    models->hairHandler.AddonsHolder = hair;
    auto hairAsset = AddonAt<KvCharacterHairAddonSo>(n + "_Hair");
    // Hair has no parts of its own here. The renderer starts with an empty mesh and takes the full
    // hair mesh from the asset; without the asset it stays empty.
    Engine::MeshRenderer* hairRenderer = Piece(n + "_Hair", *hair, {}, false);
    if (hairAsset)
        hairRenderer->SetMesh(hairAsset->FullHairMesh);
    models->hairHandler.Hairs() = {{hairAsset, hairRenderer}};

    GameObject* torso = Holder("Torso", root);
    models->torsoHandler.AddonsHolder = torso;
    // Has to name the same garment that FullTorso builds, or the asset and the shape would not
    // match.
    const std::string full = look.dress ? "_Dress" : "_Overalls";
    models->torsoHandler.Torso() = {
        {AddonAt<KvCharacterTorsoAddonSo>(n + "_Shirt"), Piece(n + "_Shirt", *torso, Shirt(look), false)},
        {AddonAt<KvCharacterTorsoAddonSo>(n + full), Piece(n + full, *torso, FullTorso(look), false)}};

    GameObject* legs = Holder("Legs", root);
    models->legsHandler.AddonsHolder = legs;
    models->legsHandler.Legs() = {{AddonAt<KvCharacterLegsAddonSo>(n + "_Trousers"),
                                   Piece(n + "_Trousers", *legs, Trousers(look), false)}};
}

} // namespace

// Only the builders are registered here. Assets are loaded and pieces created each time a figure
// is instantiated. The lambdas capture nothing because both Look records live as long as the
// program.
void CharacterModels::Register() {
    Engine::Templates::Register(std::string(Milo), [](GameObject& root) { BuildFigure(root, MiloLook); });
    Engine::Templates::Register(std::string(Juno), [](GameObject& root) { BuildFigure(root, JunoLook); });
}
