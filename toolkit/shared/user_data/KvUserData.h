// KvUserData: the one-time profile form. Its submit button becomes usable once a name and a gender are
// given; submitting stores the profile under "KvUserData" and closes the form (through its scale-out
// when it has one). Once a profile is stored the form closes itself whenever it is shown. A stored text
// that cannot be read counts as no profile: the form stays open and the next submit replaces it.
#pragma once

#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/shared/user_data/KvUserDataEvent.h"
#include "toolkit/shared/user_data/KvUserDataStr.h"
#include "toolkit/shared/user_data/KvUserDataSubmitButton.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string_view>

class KvUserData : public KvUIPanel,
                   public Korvane::Tools::Events::IKvEventListener<KvUserDataEvent>,
                   public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static constexpr std::string_view GuestName = "Guest";

    Engine::Ref<KvUserDataSubmitButton> submitButton;
    Engine::Ref<KvDoScale> kvDoScale;

    // The stored profile; none when nothing is stored, or when the stored text cannot be read.
    [[nodiscard]] static std::optional<KvUserDataStr> GetUserData();
    // Stores a guest profile (male, created now) unless a profile is stored already.
    static void AssignGuestUser();

    void DisablePanel() override;

    void OnKvEvent(KvUserDataEvent kvEvent) override;
    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SaveData(const KvUserDataStr& userData);
    static void SaveData();
    void CheckSubmitButtonInteraction();
};
