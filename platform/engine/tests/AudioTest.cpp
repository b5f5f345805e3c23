// The audio model through the recording backend: heard volume under master volume and mute, playback
// events and clocks, one-shots, the listener pause, and play-at-point cleaning up after itself.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Plays clips through a backend that records events instead of making sound, then compares those
// events with the state of the sources. The fixture starts the engine, installs the backend in its
// AudioSystem and keeps a pointer for reading events. Tests make sources with MakeSource, act on
// them or on the global AudioListener, and step time where a clip has to advance. Clip lengths are
// chosen so that a step lands clearly before or after a clip's end.
class AudioTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend = &runtime->Get<AudioSystem>().Install<RecordingAudioBackend>();
    }

    static AudioSource* MakeSource(const std::string& name, float length, bool playOnAwake = false) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        // The clip is named after the object, so a source "tick" shows up in the events as
        // "tick.wav".
        source->SetClip(AudioClip::Create(name + ".wav", length));
        return source;
    }

    RecordingAudioBackend* backend = nullptr;
};

struct VolumeCase {
    const char* name;
    float master;
    float volume;
    bool mute;
    bool ignoreListenerVolume;
    // The expected result: 0 when muted, the source volume alone when the listener volume is
    // ignored, otherwise master times volume, as in 0.5 * 0.8 = 0.4.
    float heard;
};

TEST_F(AudioTest, HeardVolumeFollowsMasterVolumeAndMute) {
    const std::vector<VolumeCase> cases = {
        {"full", 1.0f, 1.0f, false, false, 1.0f},          {"half master", 0.5f, 0.8f, false, false, 0.4f},
        {"sound off", 0.0f, 1.0f, false, false, 0.0f},     {"muted source", 1.0f, 1.0f, true, false, 0.0f},
        {"ignores master", 0.0f, 0.6f, false, true, 0.6f},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases left events behind; without this the count of one Play would fail from the
        // second case on.
        backend->Clear();
        AudioListener::SetVolume(c.master);
        AudioSource* source = MakeSource("music", 10.0f);
        // Set before Play, so that the Play event already carries the final volume.
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        source->SetIgnoreListenerVolume(c.ignoreListenerVolume);
        source->Play();
        ASSERT_EQ(backend->Count(AudioEventKind::Play, "music.wav"), 1);
        EXPECT_FLOAT_EQ(backend->Events().back().effectiveVolume, c.heard);
        // Removed at once, so this source isn't still playing when the next case changes the
        // master volume.
        DestroyImmediate(&source->GetGameObject());
    }
}

TEST_F(AudioTest, VolumeChangesWhilePlayingReachTheBackend) {
    AudioSource* music = MakeSource("music", 10.0f);
    music->SetVolume(0.5f);
    music->Play();
    AudioListener::SetVolume(0.0f); // the settings switch turning sound off
    music->SetMute(true);           // already silent: nothing new to hear
    AudioListener::SetVolume(1.0f);
    Frames(1);

    const auto changes = backend->OfKind(AudioEventKind::Volume);
    // Three settings changed but the heard volume only once, from 0.5 to 0. With the master back
    // at 1 the mute still keeps it at 0.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].effectiveVolume, 0.0f);
    EXPECT_FLOAT_EQ(changes[0].volume, 0.5f);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, SourcesRunOnRealTimeEndOrLoopAndStopOnDeactivation) {
    AudioSource* tick = MakeSource("tick", 0.5f);
    AudioSource* loop = MakeSource("loop", 0.5f);
    loop->SetLoop(true);
    tick->Play();
    loop->Play();
    Time::SetTimeScale(0.0f); // a paused level does not hold sounds
    Seconds(0.3);
    EXPECT_NEAR(tick->Time(), 0.3f, 0.02f);
    // 0.6 s in all: the 0.5 s tick has ended, and the loop has wrapped round to about 0.1 s.
    Seconds(0.3);

    EXPECT_FALSE(tick->IsPlaying());
    EXPECT_EQ(backend->Count(AudioEventKind::End, "tick.wav"), 1);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_LT(loop->Time(), 0.2f);

    loop->GetGameObject().SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
    // Deactivation is recorded as Stop; End is for a clip that ran out.
    EXPECT_EQ(backend->Count(AudioEventKind::Stop, "loop.wav"), 1);
}

TEST_F(AudioTest, PlayOnAwakeStartsOnActivationAndPlayRestartsOrResumes) {
    AudioSource* bgm = MakeSource("bgm", 5.0f);
    GameObject& go = bgm->GetGameObject();
    go.SetActive(false);
    bgm->Play();
    EXPECT_TRUE(Logged("Can not play a disabled audio source", LogLevel::Warning));
    bgm->SetPlayOnAwake(true);
    go.SetActive(true);
    EXPECT_TRUE(bgm->IsPlaying());

    Seconds(1.0);
    bgm->Pause();
    EXPECT_FALSE(bgm->IsPlaying());
    // A paused source's clock stands still, so this second must not show in the time below.
    Seconds(1.0);
    bgm->Play(); // resumes where it paused
    EXPECT_NEAR(bgm->Time(), 1.0f, 0.02f);
    bgm->Play(); // restarts
    EXPECT_EQ(bgm->Time(), 0.0f);
    // One Play from the activation and one from the restart. The refused call on the inactive
    // object recorded none, and continuing after the pause counts as Resume.
    EXPECT_EQ(backend->Count(AudioEventKind::Play, "bgm.wav"), 2);
    EXPECT_EQ(backend->Count(AudioEventKind::Resume, "bgm.wav"), 1);
}

TEST_F(AudioTest, OneShotsOverlapWithTheirOwnScaleAndStopWithTheSource) {
    AudioSource* sfx = MakeSource("sfx", 1.0f);
    auto pop = AudioClip::Create("pop.wav", 2.0f);
    sfx->PlayOneShot(pop, 0.5f);
    sfx->PlayOneShot(pop);
    EXPECT_FALSE(sfx->IsPlaying()); // one-shots are not the main clip

    const auto shots = backend->OfKind(AudioEventKind::OneShot, "pop.wav");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[0].effectiveVolume, 0.5f);
    EXPECT_FLOAT_EQ(shots[1].effectiveVolume, 1.0f);
    // The main clip isn't playing, so both voices are one-shots.
    EXPECT_EQ(runtime->Get<AudioSystem>().VoiceCount(), 2);

    // Stop ends the one-shots too, although the main clip was never started.
    sfx->Stop();
    EXPECT_EQ(backend->Count(AudioEventKind::Stop, "pop.wav"), 2);
    EXPECT_EQ(runtime->Get<AudioSystem>().VoiceCount(), 0);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    AudioSource* game = MakeSource("game", 5.0f);
    AudioSource* menu = MakeSource("menu", 5.0f);
    menu->SetIgnoreListenerPause(true);
    game->Play();
    menu->Play();

    AudioListener::SetPause(true);
    Seconds(1.0);
    // Exactly 0, because the pause came before the first frame could advance the clock.
    EXPECT_EQ(game->Time(), 0.0f);
    EXPECT_NEAR(menu->Time(), 1.0f, 0.02f);
    AudioListener::SetPause(false);
    // Counted over all clips: the menu source, which ignores the pause, has no event of its own.
    EXPECT_EQ(backend->Count(AudioEventKind::Pause), 1);
    EXPECT_EQ(backend->Count(AudioEventKind::Resume), 1);
}

TEST_F(AudioTest, PlayClipAtPointUsesATemporaryObjectThatGoesWhenTheClipEnds) {
    AudioClip::Register("audio-test/chime", 0.25f);
    AudioSource* temp = AudioSource::PlayClipAtPoint(AudioClip::Load("audio-test/chime"), {3, 0, 1}, 0.7f);
    ASSERT_NE(temp, nullptr);
    // A Ref turns null when the object is destroyed, so it can be asked afterwards; the raw
    // pointer can't.
    Ref<GameObject> object(&temp->GetGameObject());
    EXPECT_EQ(object->Name(), "One shot audio");

    const AudioEvent& played = backend->Events().back();
    EXPECT_EQ(played.kind, AudioEventKind::Play);
    EXPECT_EQ(played.clip, "audio-test/chime");
    EXPECT_EQ(played.position, glm::vec3(3, 0, 1));
    EXPECT_FLOAT_EQ(played.effectiveVolume, 0.7f);

    // 0.2 s is short of the 0.25 s clip, and the next 0.1 s goes past its end.
    Seconds(0.2);
    EXPECT_TRUE(object);
    Seconds(0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(backend->Count(AudioEventKind::End, "audio-test/chime"), 1);

    // An unregistered name gives no source and leaves an error in the log.
    EXPECT_EQ(AudioSource::PlayClipAtPoint(AudioClip::Load("audio-test/missing"), {0, 0, 0}), nullptr);
    EXPECT_TRUE(Logged("Audio clip not found: audio-test/missing"));
}

} // namespace
