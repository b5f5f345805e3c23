/*
 * Turns an addon file into an object of the class it names, writes such an object back, and checks
 * its values. A table with one row per class ties the name and kind to functions made for that
 * class. Read finds the row by name, while Write and Validate find it by the object's exact type.
 * Read throws on a file it cannot place, whereas Validate returns the first problem it meets. A
 * new addon class needs a row here, or its files are refused and its objects are written as null.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonAsset.h"

#include "toolkit/systems/character_selection_system/KvCharacterBackPackAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterEyeBrowsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlassesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlovesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterHairAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterHatsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterLegsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterShoesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterTorsoAddonSo.h"

#include "engine/util/EnumNames.h"

#include <array>
#include <string>

namespace {

using Engine::JsonPath;
using Engine::OrderedJson;

// Plain function pointers hide the concrete class, so a single array can hold every row and be
// searched without knowing the types.
struct AddonClass {
    std::string_view name;
    // The kind the class stands for; 0 for the base, which may be of any kind.
    KvCharacterAddonsType kind;
    std::shared_ptr<KvCharacterAddonSo> (*read)(const OrderedJson& in, const JsonPath& path);
    bool (*is)(const KvCharacterAddonSo& addon);
    void (*write)(OrderedJson& out, const KvCharacterAddonSo& addon);
};

template <class T> std::shared_ptr<KvCharacterAddonSo> ReadAs(const OrderedJson& in, const JsonPath& path) {
    auto addon = std::make_shared<T>();
    Engine::JsonCodec<T>::Read(in, *addon, path);
    return addon;
}

// An exact match is needed because the base row comes first in the table: a dynamic_cast test
// would let it claim every derived addon, which would then be written under the base's name.
template <class T> bool IsExactly(const KvCharacterAddonSo& addon) {
    return typeid(addon) == typeid(T);
}

// The cast is unchecked, so this may only be called on an addon for which the same row's is()
// returned true; Write ensures that by going through ClassOf.
template <class T> void WriteAs(OrderedJson& out, const KvCharacterAddonSo& addon) {
    Engine::JsonCodec<T>::Write(out, static_cast<const T&>(addon));
}

template <class T> constexpr AddonClass Entry(std::string_view name, KvCharacterAddonsType kind) {
    return AddonClass{name, kind, &ReadAs<T>, &IsExactly<T>, &WriteAs<T>};
}

constexpr KvCharacterAddonsType NoKind{};

constexpr std::array kClasses{
    Entry<KvCharacterAddonSo>("KvCharacterAddonSo", NoKind),
    Entry<KvCharacterTorsoAddonSo>("KvCharacterTorsoAddonSo", KvCharacterTorsoAddonSo::Kind),
    Entry<KvCharacterLegsAddonSo>("KvCharacterLegsAddonSo", KvCharacterLegsAddonSo::Kind),
    Entry<KvCharacterGlovesAddonSo>("KvCharacterGlovesAddonSo", KvCharacterGlovesAddonSo::Kind),
    Entry<KvCharacterHatsAddonSo>("KvCharacterHatsAddonSo", KvCharacterHatsAddonSo::Kind),
    Entry<KvCharacterGlassesAddonSo>("KvCharacterGlassesAddonSo", KvCharacterGlassesAddonSo::Kind),
    Entry<KvCharacterBackPackAddonSo>("KvCharacterBackPackAddonSo", KvCharacterBackPackAddonSo::Kind),
    Entry<KvCharacterHairAddonSo>("KvCharacterHairAddonSo", KvCharacterHairAddonSo::Kind),
    Entry<KvCharacterShoesAddonSo>("KvCharacterShoesAddonSo", KvCharacterShoesAddonSo::Kind),
    Entry<KvCharacterEyeBrowsAddonSo>("KvCharacterEyeBrowsAddonSo", KvCharacterEyeBrowsAddonSo::Kind)};

// Null means the class has no row; Write then produces null, and Validate skips the comparison of
// class and kind.
const AddonClass* ClassOf(const KvCharacterAddonSo& addon) {
    for (const AddonClass& c : kClasses)
        if (c.is(addon))
            return &c;
    return nullptr;
}

// A value the enum has no name for comes out as the bare number, so a message can still show what
// the file held.
std::string KindText(KvCharacterAddonsType kind) {
    if (std::optional<std::string_view> name = Engine::EnumNameView(kind))
        return std::string(*name) + " (" + std::to_string(static_cast<int>(kind)) + ")";
    return std::to_string(static_cast<int>(kind));
}

} // namespace

void KvCharacterAddonAsset::Read(const OrderedJson& in, KvCharacterAddonAsset& asset, const JsonPath& path) {
    if (!in.is_object())
        Engine::JsonDetail::Mismatch(path, "object", in);
    const JsonPath classPath(path, ClassMember);
    auto member = in.find(std::string(ClassMember));
    if (member == in.end())
        throw Engine::JsonError(classPath.ToString(), "missing: an addon file names its asset class");
    if (!member->is_string())
        Engine::JsonDetail::Mismatch(classPath, "class name", *member);
    const std::string name = member->get<std::string>();
    for (const AddonClass& c : kClasses) {
        // The name must match exactly, including case. The asset is assigned only once the row's
        // read has returned, so a throw from it leaves the previous addon in place.
        if (c.name == name) {
            asset._addon = c.read(in, path);
            return;
        }
    }
    throw Engine::JsonError(classPath.ToString(), "unknown addon class \"" + name + "\"");
}

void KvCharacterAddonAsset::Write(OrderedJson& out, const KvCharacterAddonAsset& asset) {
    const AddonClass* c = asset._addon ? ClassOf(*asset._addon) : nullptr;
    if (!c) {
        out = nullptr;
        return;
    }
    // The fields go into a separate object first and are copied in after the class name, because
    // an ordered object keeps insertion order and "Class" is to lead the file.
    OrderedJson fields;
    c->write(fields, *asset._addon);
    out = OrderedJson::object();
    out[std::string(ClassMember)] = std::string(c->name);
    for (auto& [key, value] : fields.items())
        out[key] = value;
}

std::optional<Engine::AssetIssue> KvCharacterAddonAsset::Validate(const KvCharacterAddonAsset& asset) {
    const KvCharacterAddonSo* addon = asset._addon.get();
    if (!addon)
        return Engine::AssetIssue{std::string(ClassMember), "no addon was read"};
    // The range is tested before the class, so a kind of 0 is refused even for the base class,
    // whose own 0 in the table only means that any valid kind will do. A hats asset carrying
    // another valid kind passes this test and fails the next one.
    const KvCharacterAddonsType kind = addon->AddonType();
    if (!IsAddonKind(kind))
        return Engine::AssetIssue{"CharacterAddon.AddonType",
                                  KindText(kind) + " is not an addon kind (1 to 9)"};
    const AddonClass* c = ClassOf(*addon);
    if (c && c->kind != NoKind && c->kind != kind)
        return Engine::AssetIssue{"CharacterAddon.AddonType", KindText(kind) + " does not match the class " +
                                                                  std::string(c->name) + ", which holds " +
                                                                  KindText(c->kind)};
    // Zero is accepted here and for the ad count below.
    if (addon->Cost() < 0)
        return Engine::AssetIssue{"CharacterAddon.Cost", "a price cannot be negative"};
    if (addon->AdCountToUnlock() < 0)
        return Engine::AssetIssue{"CharacterAddon.AdCountToUnlock", "an ad count cannot be negative"};
    return std::nullopt;
}
