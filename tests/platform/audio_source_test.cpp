/*
 * Drives an AudioSource through play, pause, volume and destroy, and reads the outcome from a
 * NullAudioDevice, which records the calls it gets and keeps the voices still sounding. The
 * fixture puts that device into the engine's AudioSystem before it creates the source. Time moves
 * on just when a test steps the engine, so voice lengths are checked without waiting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"

using namespace engine;

namespace {

using Kind = NullAudioDevice::CallKind;

StereoBuffer Silence(float seconds) {
    StereoBuffer b;
    // The cast drops a partial frame; at 44100 frames a second, 2 s become 88200 frames.
    b.Resize(static_cast<size_t>(seconds * b.sampleRate));
    return b;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        auto owned = std::make_unique<NullAudioDevice>();
        // The raw pointer is taken before ownership moves to the audio system, and it stays valid
        // while that system keeps the device.
        device = owned.get();
        engine.GetOrAddSystem<AudioSystem>().SetDevice(std::move(owned));
        source = engine.CreateObject("audio")->AddComponent<AudioSource>();
    }
    void Step(float seconds) {
        // Whole frames of 1/60 s are run, so half a second is 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1 / 60.f);
    }

    Engine engine;
    NullAudioDevice* device;
    AudioSource* source;
    AudioClip music{"music", Silence(2)};
    AudioClip click{"click", Silence(0.1f)};
};

TEST_F(AudioSourceTest, PlayStartsTheClipAtTheSourceVolumeAndRestartsOnReplay) {
    source->SetClip(&music);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    // The second Play replaces the running voice, so one voice is left and the second device call
    // is a stop.
    source->Play();

    ASSERT_EQ(device->Voices().size(), 1u);
    const auto& [id, voice] = *device->Voices().begin();
    EXPECT_EQ(voice.clip, "music");
    EXPECT_FLOAT_EQ(voice.volume, 0.5f);
    EXPECT_TRUE(voice.loop);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(device->Calls()[1].kind, Kind::Stop);  // the first voice made way
}

TEST_F(AudioSourceTest, OneShotsPlayAtScaledVolumeAndFollowVolumeChanges) {
    source->SetVolume(0.5f);
    source->PlayOneShot(&click, 0.4f);
    ASSERT_EQ(device->Calls().size(), 1u);
    EXPECT_EQ(device->Calls()[0].clip, "click");
    // The source volume and the shot's own scale multiply: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(device->Calls()[0].volume, 0.2f);
    EXPECT_FALSE(device->Calls()[0].loop);

    source->SetVolume(0);
    EXPECT_FLOAT_EQ(device->Voices().begin()->second.volume, 0);
    // The scale of 0.4 has to survive the zero volume: at source volume 1 the voice returns to
    // 0.4.
    source->SetVolume(1);
    EXPECT_FLOAT_EQ(device->Voices().begin()->second.volume, 0.4f);
}

TEST_F(AudioSourceTest, MutedMusicKeepsPlayingAndComesBackWhereItIs) {
    source->SetClip(&music);
    source->SetLoop(true);
    source->Play();
    source->SetVolume(0);
    Step(3);
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(1);
    // After 3 s the 2 s clip has looped once, and the position still reads about 3, so it counts
    // on across loops.
    EXPECT_GT(device->Voices().begin()->second.position, 2.9f);
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceAndStopEndsThem) {
    source->SetClip(&music);
    source->Play();
    source->PlayOneShot(&click);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // One second is ten times the click's length, so a click that was not paused would be gone by
    // now.
    Step(1);
    for (const auto& [id, voice] : device->Voices()) EXPECT_TRUE(voice.paused) << voice.clip;
    EXPECT_EQ(device->Voices().size(), 2u);  // paused voices do not run out

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NonLoopingVoicesEndAfterTheirLength) {
    source->SetClip(&music);
    source->Play();
    source->PlayOneShot(&click);
    Step(0.5f);
    EXPECT_EQ(device->Voices().size(), 1u);
    EXPECT_TRUE(source->IsPlaying());
    // The total is now 2.5 s, past the 2 s of music; the click ended within the first half second.
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NothingHappensWithoutAClipOrWhenTheClipIsGone) {
    source->Play();
    {
        AudioClip gone("gone", Silence(1));
        source->SetClip(&gone);
    }
    // The clip died with the block above, so the source's reference is empty and Play makes no
    // device call.
    source->Play();
    source->PlayOneShot(Ref<AudioClip>());
    EXPECT_TRUE(device->Calls().empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsVoices) {
    source->SetClip(&music);
    source->SetLoop(true);
    source->Play();
    engine.Destroy(&source->GetGameObject());
    EXPECT_TRUE(device->Voices().empty());
}

TEST(AudioSystemTest, HeadlessRunsStayOnTheSilentDevice) {
    Engine engine;
    AudioSystem& audio = engine.GetOrAddSystem<AudioSystem>();
    audio.Open(true);
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&audio.Device()), nullptr);
}

}  // namespace
