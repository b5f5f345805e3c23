// DemoGemCounter: a label counting the gems quests paid this run; the toolkit keeps no gem balance, so a
// game that pays gems listens as this does.
#pragma once

#include "toolkit/systems/quest_system/KvGemsReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

class DemoGemCounter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> label;

protected:
    void OnEnable() override {
        KvGemsReward::OnGettingGemsReward.Add(this, &DemoGemCounter::Earn);
        Show();
    }
    void OnDisable() override { KvGemsReward::OnGettingGemsReward.Remove(this, &DemoGemCounter::Earn); }

private:
    void Earn(int gems) {
        _gems += gems;
        Show();
    }
    void Show() {
        if (Engine::Text* t = label.Get())
            t->SetText(Engine::Format("Gems this run: {0}", _gems));
    }

    int _gems = 0;
};
