// CharacterModels: the character models of the selection demo, each a template named as its
// character's CharacterPrefab: a figure of primitive shapes with a holder per addon kind it can wear
// (hat, hair, torso, legs) and one object per addon, paired with that addon's asset.
#pragma once

#include <string_view>

class CharacterModels {
public:
    static constexpr std::string_view Milo = "CharacterSelection Milo";
    static constexpr std::string_view Juno = "CharacterSelection Juno";

    // Registers both templates (again, harmlessly, on every call).
    static void Register();
};
