// The sound manager: which switch changes let the music play, effects at a point, a manager made on
// demand without a music source, and a second copy that must stay silent.
#include "toolkit/shared/sound/KvSoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using Engine::AudioClip;
using Engine::AudioEventKind;
using Engine::GameObject;

namespace {

class KvSoundManagerTest : public Engine::Testing::EngineFixture {
protected:
    // The base set-up has to come first, since the audio system is reached through its runtime.
    // The recording backend then notes every play event, so the tests can count sounds without
    // output.
    void SetUp() override {
        EngineFixture::SetUp();
        audio = &runtime->Get<Engine::AudioSystem>().Install<Engine::RecordingAudioBackend>();
    }

    // A manager with its own looping music source, started.
    KvSoundManager* MakeManager(const std::string& track) {
        // Kept inactive until the music source is assigned, so the manager does not become active
        // without it.
        GameObject* object = GameObject::Create("Sound Manager", false);
        auto* music = object->AddComponent<Engine::AudioSource>(AudioClip::Create(track, 120.0f));
        // The source must not start by itself, or a playing track would say nothing about the
        // manager's decision.
        music->SetPlayOnAwake(false);
        music->SetLoop(true);
        auto* manager = object->AddComponent<KvSoundManager>();
        manager->bgMusic = music;
        object->SetActive(true);
        // The frame runs the manager's start step, which begins the music.
        Frames(1);
        return manager;
    }

    Engine::RecordingAudioBackend* audio = nullptr;
    // Its name is what the tests count in the recorded play events.
    std::shared_ptr<const AudioClip> fx = AudioClip::Create("Pop", 0.2f);
};

// Each row names a sequence of switch changes and whether the music plays after it. The rows work
// on real managers, so they also show which calls check the switches and which do not.
TEST_F(KvSoundManagerTest, TheSwitchesDecideWhetherTheMusicPlays) {
    const auto menu = AudioClip::Create("Menu", 60.0f);
    using Step = std::function<void(KvSoundManager&)>;
    const Step masterOff = [](KvSoundManager& m) { m.EnableMasterSound(false); };
    const Step masterOn = [](KvSoundManager& m) { m.EnableMasterSound(true); };
    const Step musicOff = [](KvSoundManager& m) { m.EnableMusic(false); };
    const Step musicOn = [](KvSoundManager& m) { m.EnableMusic(true); };
    const Step fxOn = [](KvSoundManager& m) { m.EnableSoundFx(true); };
    // The lambda holds its own copy of the clip pointer, so the clip lives as long as the step
    // does.
    const Step change = [menu](KvSoundManager& m) { m.ChangeBgMusic(menu); };
    struct Row {
        std::string name;
        std::vector<Step> steps;
        bool plays;
    };
    // Music needs both the master and the music switch. Changing the clip starts it without
    // looking at them, so after music off and a new clip it plays; turning master on then checks
    // the switches, finds music off and stops it. The effects switch makes no such check and
    // leaves it playing.
    const std::vector<Row> rows = {
        {"at start", {}, true},
        {"music off", {musicOff}, false},
        {"master off", {masterOff}, false},
        {"master off, then music on", {masterOff, musicOn}, false},
        {"master back on with music on", {masterOff, masterOn}, true},
        {"music back on", {musicOff, musicOn}, true},
        {"a new clip while music is off", {musicOff, change}, true},
        {"the next music check after it", {musicOff, change, masterOn}, false},
        {"the effects switch checks nothing", {musicOff, change, fxOn}, true},
    };
    for (const Row& row : rows) {
        // Every row starts from a new manager with all switches in their starting state.
        KvSoundManager* manager = MakeManager("Theme");
        for (const Step& step : row.steps)
            step(*manager);
        EXPECT_EQ(manager->bgMusic->IsPlaying(), row.plays) << row.name;
        // Destroyed at once, because a manager left over would make the next row's one a second
        // copy, which does not survive.
        Engine::DestroyImmediate(&manager->GetGameObject());
    }
}

// Tries an effect with the effects switch off, then with the master switch off, and only then with
// both on. The single play at the end shows that the earlier requests were dropped and not kept
// for later.
TEST_F(KvSoundManagerTest, EffectsPlayAtTheirPointOnlyWhileMasterAndEffectsAreOn) {
    KvSoundManager* manager = MakeManager("Theme");
    manager->EnableSoundFx(false);
    manager->PlayFx(fx, {1.0f, 2.0f, 3.0f});
    manager->EnableSoundFx(true);
    manager->EnableMasterSound(false);
    manager->PlayFx(fx, {1.0f, 2.0f, 3.0f});
    // A missing clip must be accepted without a crash. The master switch is still off here.
    manager->PlayFx(nullptr, {});
    EXPECT_EQ(audio->Count(AudioEventKind::Play, "Pop"), 0);

    manager->EnableMasterSound(true);
    manager->PlayFx(fx, {1.0f, 2.0f, 3.0f});
    Frames(1);
    const auto plays = audio->OfKind(AudioEventKind::Play, "Pop");
    // Stops the test if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].position, glm::vec3(1.0f, 2.0f, 3.0f));
}

// No manager is in the scene, so Instance makes one, and nothing assigns a music source to it.
TEST_F(KvSoundManagerTest, AManagerMadeOnDemandHasNoMusicButPlaysEffects) {
    KvSoundManager* manager = KvSoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    Frames(1);
    // Six calls that concern the music follow, and each has to cope with the missing source.
    // Together with the start step they leave a single report in the log, not one per call.
    manager->PlayBgMusic();
    manager->StopBgMusic();
    manager->ChangeBgMusic(AudioClip::Create("Menu", 60.0f));
    manager->EnableMusic(false);
    manager->EnableMasterSound(true);
    manager->EnableMusic(true);
    // The calls above end with master and music on, and the effects switch was never touched, so
    // the effect is heard.
    manager->PlayFx(fx, {});
    Frames(1);
    EXPECT_EQ(audio->Count(AudioEventKind::Play, "Pop"), 1);
    EXPECT_EQ(Engine::Log::Count("has no background-music source"), 1);
}

// Loads a scene that brings its own manager while the first one is alive, as happens when a game
// returns to a scene that contains one.
TEST_F(KvSoundManagerTest, ASecondCopyInALoadedSceneStaysSilent) {
    KvSoundManager* first = MakeManager("Theme");
    Engine::SceneManager::Register("Second Sound", [] {
        GameObject* object = GameObject::Create("Sound Manager Copy");
        auto* music = object->AddComponent<Engine::AudioSource>(AudioClip::Create("Other Theme", 120.0f));
        music->SetPlayOnAwake(false);
        // The object is active, so the manager already exists when its music source is assigned.
        object->AddComponent<KvSoundManager>()->bgMusic = music;
    });
    Engine::SceneManager::LoadScene("Second Sound");
    Frames(3);
    // The recorder keeps past events, so this also rules out a short burst of the second track
    // before the copy was destroyed.
    EXPECT_EQ(audio->Count(AudioEventKind::Play, "Other Theme"), 0);
    EXPECT_EQ(Engine::FindGameObject("Sound Manager Copy"), nullptr);
    EXPECT_EQ(KvSoundManager::Instance(), first);
    // The first manager has come through the scene load, and the copy's removal did not stop its
    // music.
    EXPECT_TRUE(first->bgMusic->IsPlaying());
}

} // namespace
