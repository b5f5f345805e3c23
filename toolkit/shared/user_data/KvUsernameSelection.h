// KvUsernameSelection: checks a typed user name against the name rules and, when it passes, makes it
// the profile's name. A rejected name shows its message and leaves the last accepted name in place.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

class KvUsernameSelection : public Engine::Behaviour {
public:
    static constexpr std::string_view EmptyMessage = "Username Can't Be Empty";
    static constexpr std::string_view SpacesMessage = "Username Shouldn't Contain Spaces";
    static constexpr std::string_view StartMessage = "Username Must Start With A Letter";
    static constexpr std::string_view LettersMessage = "Username Must Only Contain Letters.";

    Engine::Ref<Engine::Text> infoText;

    // The last accepted name, shared by every form for the run; absent until one is accepted.
    [[nodiscard]] static const std::optional<std::string>& UserName() { return _userName; }
    static void SetUserName(std::optional<std::string> name) { _userName = std::move(name); }

    // For the name field to call with its text.
    void SetUsername(std::string_view username);

private:
    void ShowInfo(std::string_view message);
    void HideInfo();

    static inline std::optional<std::string> _userName;
};
