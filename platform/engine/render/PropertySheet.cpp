// Property storage shared by materials and property blocks.
#include "engine/render/PropertySheet.h"

#include <algorithm>

namespace Engine {

// Stores property values in a flat list with at most one entry per id. The setters go through
// Slot, which finds or appends the entry and stamps its kind; the typed finders go through Find,
// which also demands a matching kind. Changing the kind leaves the other value fields in place,
// but the finders no longer reach them.
PropertySheet::Entry& PropertySheet::Slot(int id, Kind kind) {
    for (Entry& e : _entries) {
        if (e.id == id) {
            // A property keeps one kind; setting it under another replaces the value.
            e.kind = kind;
            return e;
        }
    }
    Entry& e = _entries.emplace_back();
    e.id = id;
    e.kind = kind;
    return e;
}

const PropertySheet::Entry* PropertySheet::Find(int id, Kind kind) const {
    for (const Entry& e : _entries)
        if (e.id == id)
            return e.kind == kind ? &e : nullptr;
    return nullptr;
}

void PropertySheet::SetFloat(int id, float value) {
    Slot(id, Kind::Float).number = value;
}
void PropertySheet::SetVector(int id, glm::vec4 value) {
    Slot(id, Kind::Vector).vector = value;
}
void PropertySheet::SetTexture(int id, std::string textureName) {
    Slot(id, Kind::Texture).texture = std::move(textureName);
}

// The pointer aims into the entry list, so adding or removing a property can invalidate it.
const float* PropertySheet::FindFloat(int id) const {
    const Entry* e = Find(id, Kind::Float);
    return e ? &e->number : nullptr;
}

const glm::vec4* PropertySheet::FindVector(int id) const {
    const Entry* e = Find(id, Kind::Vector);
    return e ? &e->vector : nullptr;
}

const std::string* PropertySheet::FindTexture(int id) const {
    const Entry* e = Find(id, Kind::Texture);
    return e ? &e->texture : nullptr;
}

// Matches the id under whatever kind it was last set, unlike the overload that takes a kind.
bool PropertySheet::Has(int id) const {
    return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
}

bool PropertySheet::Has(int id, Kind kind) const {
    return Find(id, kind) != nullptr;
}

void PropertySheet::Remove(int id) {
    std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

} // namespace Engine
