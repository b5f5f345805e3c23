// KvQuestClaimButton: the claim button of one quest row; the row that owns it does the claiming.
#pragma once

#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/systems/quest_system/KvQuestSo.h"

#include <memory>

namespace Korvane::Systems::Quest {

class KvQuestClaimButton : public KvUIButton {
public:
    [[nodiscard]] const std::shared_ptr<KvQuestSo>& Quest() const { return _quest; }
    void SetQuest(std::shared_ptr<KvQuestSo> quest) { _quest = std::move(quest); }

private:
    std::shared_ptr<KvQuestSo> _quest;
};

} // namespace Korvane::Systems::Quest
