// Quest assets for tests: quest, objective and reward files written into a scratch asset root (quests in
// "Quests/", objectives and rewards in sub-folders, as the shipped ones are), a tracker template whose
// tracker the test drives by hand, and a quest manager made the way a scene holds one.
#pragma once

#include "toolkit/systems/quest_system/KvObjectiveProgressTracker.h"
#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestObjectiveSo.h"
#include "toolkit/systems/quest_system/KvQuestSo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Assets.h"
#include "engine/tests/ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace KvTest {

// A tracker that does nothing by itself: tests call SaveProgress and Complete on it.
class TestTracker : public Korvane::Systems::Quest::KvObjectiveProgressTracker {
public:
    static inline int inits = 0;
    void Init() override { ++inits; }
};

inline constexpr const char* TestTrackerTemplate = "TestTracker";

struct ObjectiveSpec {
    int id = 1;
    std::string description = "Do it";
    std::string tracker = TestTrackerTemplate;
    float progress = 0.0f;
};

// A quest file's contents, built up by name: QuestSpec(1).Active().Objective(1).Points(50).
struct QuestSpec {
    explicit QuestSpec(int questId) : id(questId) {}
    QuestSpec& Title(std::string text) { return title = std::move(text), *this; }
    QuestSpec& Describe(std::string text) { return description = std::move(text), *this; }
    QuestSpec& Icon(std::string sprite) { return icon = std::move(sprite), *this; }
    QuestSpec& Active() { return active = true, *this; }
    QuestSpec& Complete() { return complete = true, *this; }
    QuestSpec& Objective(int objectiveId, std::string text = "Do it",
                         std::string tracker = TestTrackerTemplate, float progress = 0.0f) {
        objectives.push_back(ObjectiveSpec{objectiveId, std::move(text), std::move(tracker), progress});
        return *this;
    }
    QuestSpec& Points(int amount) { return points.push_back(amount), *this; }
    QuestSpec& Gems(int amount) { return gems.push_back(amount), *this; }

    int id;
    std::string title = "Quest";
    std::string description = "A quest";
    std::string icon;
    bool active = false;
    bool complete = false;
    std::vector<ObjectiveSpec> objectives;
    std::vector<int> points;
    std::vector<int> gems;
};

class QuestTestAssets {
public:
    QuestTestAssets() : _previousRoot(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(_folder.Path());
        Engine::Templates::Register(TestTrackerTemplate,
                                    [](Engine::GameObject& root) { root.AddComponent<TestTracker>(); });
        TestTracker::inits = 0;
    }
    ~QuestTestAssets() { Engine::Assets::SetRoot(_previousRoot); }
    QuestTestAssets(const QuestTestAssets&) = delete;
    QuestTestAssets& operator=(const QuestTestAssets&) = delete;

    // Writes the quest with its objectives and rewards; returns the quest's asset path.
    std::string Write(const QuestSpec& q) {
        const std::string path = "Quests/Quest_" + std::to_string(q.id) + ".json";
        std::string objectives, rewards;
        for (const ObjectiveSpec& o : q.objectives) {
            const std::string objectivePath =
                "Quests/Objectives/Quest_" + std::to_string(q.id) + "_" + std::to_string(o.id) + ".json";
            _folder.Write(objectivePath,
                          "{\"quest\":\"" + path + "\",\"id\":" + std::to_string(o.id) +
                              ",\"objectiveDescription\":\"" + o.description +
                              "\",\"isCompleted\":false,\"currentProgress\":" + std::to_string(o.progress) +
                              ",\"progressTracker\":\"" + o.tracker + "\"}");
            objectives += (objectives.empty() ? "\"" : ",\"") + objectivePath + "\"";
        }
        for (int p : q.points)
            rewards += (rewards.empty() ? "\"" : ",\"") + Reward("KvPointsReward", "points", p) + "\"";
        for (int g : q.gems)
            rewards += (rewards.empty() ? "\"" : ",\"") + Reward("KvGemsReward", "gems", g) + "\"";
        _folder.Write(path, "{\"id\":" + std::to_string(q.id) + ",\"title\":\"" + q.title +
                                "\",\"description\":\"" + q.description + "\",\"icon\":\"" + q.icon +
                                "\",\"isComplete\":" + Bool(q.complete) + ",\"isActive\":" + Bool(q.active) +
                                ",\"objectives\":[" + objectives + "],\"rewardsOnCompletion\":[" + rewards +
                                "]}");
        return path;
    }

    std::shared_ptr<Korvane::Systems::Quest::KvQuestSo> Quest(const QuestSpec& q) {
        return Engine::Assets::Load<Korvane::Systems::Quest::KvQuestSo>(Write(q));
    }

    void WriteRaw(const std::string& path, const std::string& text) { _folder.Write(path, text); }

    // A fresh run reads the files again: the live state of the last run's assets is gone.
    static void ForgetLoadedAssets() { Engine::Assets::ClearCache(); }

private:
    static std::string Bool(bool b) { return b ? "true" : "false"; }
    std::string Reward(const std::string& type, const std::string& member, int amount) {
        const std::string path = "Quests/Rewards/" + type + "_" + std::to_string(amount) + ".json";
        _folder.Write(path, "{\"type\":\"" + type + "\",\"" + member + "\":" + std::to_string(amount) + "}");
        return path;
    }

    EngineTest::ScratchFolder _folder;
    std::filesystem::path _previousRoot;
};

// A quest manager set up before it wakes, as a scene builder sets its editor fields.
inline Korvane::Systems::Quest::KvQuestManager*
MakeQuestManager(std::vector<std::shared_ptr<Korvane::Systems::Quest::KvQuestSo>> quests,
                 bool autoLoad = false) {
    Engine::GameObject* object = Engine::GameObject::Create("Quest Manager", false);
    auto* manager = object->AddComponent<Korvane::Systems::Quest::KvQuestManager>();
    manager->totalQuests = std::move(quests);
    manager->autoLoadQuests = autoLoad;
    object->SetActive(true);
    return manager;
}

} // namespace KvTest
