/*
 * Defines the parts of the constants that cannot be plain compile-time values in the header: the
 * shader ids, which the renderer must look up by name, and the two name tables. Each id function
 * keeps its result in a local static, so the later calls cost no lookup.
 */
#include "toolkit/shared/misc/KvConstants.h"

#include "engine/render/Shader.h"

namespace {
int Id(const char* name) {
    return Engine::Shader::PropertyToID(name);
}
} // namespace

// The static sits inside the function so that the renderer is asked at the first call and not
// during the program's static initialization. The other ids work the same way.
int KvConstants::MaterialConstants::ShaderIds::BaseMap() {
    static const int id = Id("_BaseMap");
    return id;
}
int KvConstants::MaterialConstants::ShaderIds::BaseColor() {
    static const int id = Id("_BaseColor");
    return id;
}
int KvConstants::MaterialConstants::ShaderIds::EmissionMap() {
    static const int id = Id("_EmissionMap");
    return id;
}
int KvConstants::MaterialConstants::ShaderIds::EmissionColor() {
    static const int id = Id("_EmissionColor");
    return id;
}
int KvConstants::MaterialConstants::ShaderIds::EmissionIntensity() {
    static const int id = Id("_EmissionIntensity");
    return id;
}
// Carries the same text as Keywords::Emission, but this one is a property id for a block's float
// value, while the keyword is asked of a material by its string.
int KvConstants::MaterialConstants::ShaderIds::EmissionEnabled() {
    static const int id = Id("_EmissionEnabled");
    return id;
}

// The size is part of the declared type, so it changes here and in the header together. Too few
// names would still compile and leave empty ones at the end.
const std::array<std::string_view, 49> KvConstants::FakeData::MaleNames = {
    "Adam",   "Adrian", "Alan",   "Albert", "Alex",   "Andrew", "Anthony", "Arthur", "Ben",   "Bruno",
    "Carl",   "Chris",  "Daniel", "David",  "Dennis", "Edward", "Elias",   "Eric",   "Felix", "Frank",
    "George", "Harry",  "Henry",  "Hugo",   "Ian",    "Isaac",  "Jack",    "Jacob",  "James", "Jonas",
    "Kevin",  "Leo",    "Lewis",  "Liam",   "Lucas",  "Marco",  "Martin",  "Max",    "Noah",  "Oliver",
    "Oscar",  "Paul",   "Peter",  "Robert", "Samuel", "Simon",  "Thomas",  "Victor", "Walter"};

const std::array<std::string_view, 48> KvConstants::FakeData::FemaleNames = {
    "Abigail", "Alice", "Amelia", "Anna",   "Ava",   "Bella",  "Carla", "Chloe",  "Clara", "Daisy",
    "Diana",   "Ella",  "Emily",  "Emma",   "Eva",   "Fiona",  "Grace", "Hannah", "Helen", "Isabel",
    "Ivy",     "Jade",  "Julia",  "Karen",  "Laura", "Lena",   "Lily",  "Lucy",   "Maria", "Maya",
    "Mia",     "Nina",  "Nora",   "Olivia", "Paula", "Rachel", "Rose",  "Ruby",   "Sara",  "Sofia",
    "Stella",  "Tessa", "Vera",   "Violet", "Wendy", "Yara",   "Zoe",   "Zara"};
