// Shared pieces of the hearts, notification and booster tests: a spy that keeps every record of one bus
// type, a stand-in for the ads front that holds rewarded requests until the test answers them, and
// small makers for the labels, panels and buttons the components are handed.
#pragma once

#include "toolkit/ads/kv_ads/KvAdsEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace HeartsAndBoostersTest {

template <class R> struct BusSpy : Korvane::Tools::Events::IKvEventListener<R> {
    std::vector<R> records;
    BusSpy() { Korvane::Tools::Events::KvEventManager::AddListener<R>(this); }
    ~BusSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<R>(this); }
    BusSpy(const BusSpy&) = delete;
    BusSpy& operator=(const BusSpy&) = delete;
    void OnKvEvent(R e) override { records.push_back(std::move(e)); }
};

// Answers rewarded requests the way the ads front does, but only when told: Reward() runs the latest
// request's success action (the viewer earned it); a request left unanswered is an ad closed without
// the reward.
struct RewardedAds : BusSpy<KvAdsEvent> {
    [[nodiscard]] int Requests() const {
        int n = 0;
        for (const KvAdsEvent& e : records)
            n += e.Event == KvAdEvents::ShowRewarded ? 1 : 0;
        return n;
    }
    void Reward() {
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->Event == KvAdEvents::ShowRewarded) {
                if (it->OnSuccess)
                    it->OnSuccess();
                return;
            }
    }
};

inline Engine::Ref<Engine::Text> Label(const std::string& name, Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go =
        Engine::GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
    return Engine::Ref<Engine::Text>(go->AddComponent<Engine::Text>());
}

inline Engine::Ref<Engine::GameObject> Panel(const std::string& name, bool active = false) {
    return Engine::Ref<Engine::GameObject>(Engine::GameObject::Create(name, active));
}

inline Engine::Ref<Engine::Button> ButtonOn(const std::string& name, Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go =
        Engine::GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
    return Engine::Ref<Engine::Button>(go->AddComponent<Engine::Button>());
}

inline std::string TextOf(const Engine::Ref<Engine::Text>& label) {
    return label ? label->GetText() : std::string("<gone>");
}

} // namespace HeartsAndBoostersTest
