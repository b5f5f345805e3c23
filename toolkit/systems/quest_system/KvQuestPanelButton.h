// KvQuestPanelButton: opens or closes the quest panel, and shows its marker while a quest waits to be
// claimed. The marker follows the quest manager's announcements only; becoming active does not check.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/systems/quest_system/KvQuestManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <string_view>
#include <utility>

class KvQuestPanelButton
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<Korvane::Systems::Quest::KvQuestManagerEvent> {
public:
    enum class ButtonAction { OpenPanel = 0, ClosePanel = 1 };
    friend constexpr auto EnumEntries(ButtonAction) {
        return std::array{std::pair{ButtonAction::OpenPanel, std::string_view{"OpenPanel"}},
                          std::pair{ButtonAction::ClosePanel, std::string_view{"ClosePanel"}}};
    }

    Engine::Ref<Engine::GameObject> claimNotification;

    [[nodiscard]] ButtonAction Action() const { return _action; }
    void SetAction(ButtonAction action) { _action = action; }

    void OnKvEvent(Korvane::Systems::Quest::KvQuestManagerEvent kvEvent) override;
    void NotificationCheck();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonAction _action = ButtonAction::OpenPanel;
};
