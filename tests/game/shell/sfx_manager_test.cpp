/*
 * Tests the music and sound player against a null audio device that records calls and live voices,
 * so results are judged by what reached the device. The fixture builds one manager with five
 * sounds and three looping tracks. Tests call it directly or change the static settings, then step
 * the engine at sixty frames a second to move fades, delays and intervals on. Settings outlive a
 * single test, so the store is reset on the way in and on the way out. A fake service does the
 * same job for vibration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "game/progression/SettingData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/Vibration.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

using namespace engine;
using Configs::MUSIC_INDEX;
using Configs::SOUND_INDEX;

namespace {

// The length is cut to whole samples at the buffer's own default rate; only duration matters to
// these tests.
StereoBuffer Silence(float seconds) {
    StereoBuffer b;
    b.Resize(static_cast<size_t>(seconds * b.sampleRate));
    return b;
}

class SFXManagerTest : public ::testing::Test {
  protected:
    SFXManagerTest() {
        // Comes before the manager is made, so that its volumes are those of a first start.
        SetStore(nullptr);
        auto owned = std::make_unique<NullAudioDevice>();
        // Taken before the move: afterwards the audio system owns the device and the unique_ptr is
        // empty.
        device = owned.get();
        engine.GetOrAddSystem<AudioSystem>().SetDevice(std::move(owned));
        // The order is the contract with SOUND_INDEX: "chest" has to stand where CHEST_OPEN
        // points. A sound added here also moves the split at 5 below.
        for (const char* name : {"click", "up", "down", "chest", "lose"})
            clips.push_back(std::make_unique<AudioClip>(name, Silence(0.2f)));
        // Five seconds keeps the two-second run of the muted-music test inside the first pass, so
        // its position reads 2 and has not wrapped.
        for (const char* name : {"home1", "home2", "game"})
            clips.push_back(std::make_unique<AudioClip>(name, Silence(5)));
        SFXManager::Clips sounds, music;
        // Entries 0 to 4 become sounds and 5 to 7 music, which makes "home1" track 0. The fixture
        // keeps ownership; the lists get plain pointers.
        for (size_t i = 0; i < clips.size(); ++i)
            (i < 5 ? sounds : music).emplace_back(clips[i].get());
        manager = engine.CreateObject("sound")->AddComponent<SFXManager>(sounds, music);
    }
    ~SFXManagerTest() override { SetStore(nullptr); }

    // Adding a half rounds to the nearest whole frame, so a product just under a whole number does
    // not lose one: 0.4 s gives 24 frames.
    void Step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Step(1 / 60.f);
    }
    // Music is recognised by its loop flag alone, and null means that nothing loops. Tests ask
    // again after each change instead of keeping the pointer.
    const NullAudioDevice::Voice* Music() const {
        for (const auto& [id, v] : device->Voices())
            if (v.loop) return &v;
        return nullptr;
    }
    // Reads the call log and not the live voices, so a sound that has already ended still counts,
    // in the order it was started.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& c : device->Calls())
            if (c.kind == NullAudioDevice::CallKind::Play && !c.loop) out.push_back(c.clip);
        return out;
    }

    Engine engine;
    NullAudioDevice* device;
    std::vector<std::unique_ptr<AudioClip>> clips;
    SFXManager* manager;
};

TEST_F(SFXManagerTest, FirstStartHasMusicAtFullAndSoundsAtHalfVolume) {
    EXPECT_EQ(manager->CurrentMusicIndex(), MUSIC_INDEX::GAME_PLAY);
    EXPECT_FLOAT_EQ(manager->MusicAudio()->Volume(), 1);
    EXPECT_FLOAT_EQ(manager->SoundAudio()->Volume(), 0.5f);
    manager->PlaySound(SOUND_INDEX::CHEST_OPEN, 1);
    // One call in all: creating the manager started no music, although the current index already
    // reads GAME_PLAY.
    ASSERT_EQ(device->Calls().size(), 1u);
    EXPECT_EQ(device->Calls()[0].clip, "chest");
    EXPECT_FLOAT_EQ(device->Calls()[0].volume, 0.5f);
}

TEST_F(SFXManagerTest, PlayMusicLoopsTheChosenTrackFromTheStart) {
    manager->PlayMusic(MUSIC_INDEX::HOME_2);
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->clip, "home2");
    Step(1);
    manager->PlayMusic(MUSIC_INDEX::HOME_2);
    // Asking for the running track again rewinds it from about 1 s to 0, and the single voice
    // shows that no second copy was laid over it.
    EXPECT_FLOAT_EQ(Music()->position, 0);
    EXPECT_EQ(device->Voices().size(), 1u);
    EXPECT_EQ(manager->CurrentMusicIndex(), MUSIC_INDEX::HOME_2);

    UserData::SetIsMusic(false);
    manager->PlayMusic(MUSIC_INDEX::GAME_PLAY);
    // With the music flag off the old track stops and nothing replaces it, yet the requested index
    // is still remembered.
    EXPECT_EQ(Music(), nullptr);
    EXPECT_EQ(manager->CurrentMusicIndex(), MUSIC_INDEX::GAME_PLAY);
}

TEST_F(SFXManagerTest, SoundSettingSilencesAtOnceAndComesBackAtHalf) {
    SettingData::SetActiveSound(false);
    manager->PlaySound(SOUND_INDEX::BUTTON_UI, 1);
    // This setting works through volume: the call still reaches the device, at 0, which is why
    // "click" appears in the list below.
    EXPECT_FLOAT_EQ(device->Calls().back().volume, 0);
    SettingData::SetActiveSound(true);
    manager->PlaySound(SOUND_INDEX::SKEWER_UP, 1);
    EXPECT_FLOAT_EQ(device->Calls().back().volume, 0.5f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "up"}));
}

TEST_F(SFXManagerTest, MutedMusicRunsOnAndIsHeardAgainWhereItIs) {
    manager->PlayMusic(MUSIC_INDEX::HOME_1);
    SettingData::SetActiveMusic(false);
    EXPECT_FLOAT_EQ(Music()->volume, 0);
    Step(2);
    SettingData::SetActiveMusic(true);
    EXPECT_FLOAT_EQ(Music()->volume, 1);
    // The voice was never stopped, so two muted seconds moved it to 2. The tolerance is three
    // frames.
    EXPECT_NEAR(Music()->position, 2, 0.05f);
}

TEST_F(SFXManagerTest, SoundsOutsideTheListOrWithSoundFlagOffAreSkipped) {
    // The list holds indices 0 to 4, so 9 must be dropped before it is used to look up a clip.
    manager->PlaySound(static_cast<SOUND_INDEX>(9), 1);
    UserData::SetIsSound(false);
    manager->PlaySound(SOUND_INDEX::LOSE, 1);
    // Unlike the active-sound setting, the sound flag keeps the call from the device altogether.
    EXPECT_TRUE(device->Calls().empty());
}

TEST_F(SFXManagerTest, DelayedAndIntervalSoundsFollowGameTime) {
    manager->PlayDelayedSound(SOUND_INDEX::SKEWER_DOWN, 0.5f);
    manager->PlayInterval(SOUND_INDEX::BUTTON_UI, 3, 0.25f, 1);
    Step(0.4f);
    EXPECT_TRUE(Played().empty());
    // Now at 0.6 s: the sound due at 0.5 s has played and no click is due yet.
    Step(0.2f);
    EXPECT_EQ(Played(), std::vector<std::string>{"down"});
    // Two seconds of frames pass at scale 0, so game time stays at 0.6 s. The last step takes it
    // to 1.6 s, by which all three clicks have come.
    engine.GetTime().SetTimeScale(0);
    Step(2);
    EXPECT_EQ(Played().size(), 1u);  // held while the game is paused
    engine.GetTime().SetTimeScale(1);
    Step(1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"down", "click", "click", "click"}));
}

TEST_F(SFXManagerTest, SwitchMusicFadesOutThenPlaysTrackZeroOrStops) {
    manager->PlayMusic(MUSIC_INDEX::GAME_PLAY);
    manager->SwitchMusic(0);
    // Half the volume is gone after 0.25 s and the old track is still the one playing; the change
    // comes by 0.55 s, once it has faded out.
    Step(0.25f);
    EXPECT_NEAR(Music()->volume, 0.5f, 0.05f);
    EXPECT_EQ(Music()->clip, "game");
    Step(0.3f);
    EXPECT_EQ(Music()->clip, "home1");
    Step(0.6f);
    EXPECT_FLOAT_EQ(Music()->volume, 1);

    // The argument is not a track index: 2 fades out and leaves nothing looping, though the list
    // has a third track.
    manager->SwitchMusic(2);
    Step(0.7f);
    EXPECT_EQ(Music(), nullptr);
    manager->SwitchMusic(7);  // no such track: nothing happens
}

TEST_F(SFXManagerTest, PlayMusicFlagFadesToQuietAndBackButNeverPastTheSetting) {
    manager->PlayMusic(MUSIC_INDEX::HOME_1);
    manager->PlayMusic(false);
    Step(0.6f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.25f);
    manager->PlayMusic(true);
    Step(0.6f);
    EXPECT_FLOAT_EQ(Music()->volume, 1);
    SettingData::SetActiveMusic(false);
    // Asking for full music while the setting is off must end at 0, not 1: the fade's target is
    // held to the setting.
    manager->PlayMusic(true);
    Step(0.6f);
    EXPECT_FLOAT_EQ(Music()->volume, 0);
}

TEST_F(SFXManagerTest, PauseAndReplayTellTheirListeners) {
    std::vector<std::string> told;
    manager->PauseSoundFX = [&] { told.push_back("pause"); };
    manager->UnPauseSoundFX = [&] { told.push_back("unpause"); };
    manager->PlaySoundFX = [&] { told.push_back("play"); };
    manager->PlayMusic(MUSIC_INDEX::HOME_1);
    manager->PauseAudio(true);
    EXPECT_TRUE(Music()->paused);
    manager->PauseAudio(false);
    EXPECT_FALSE(Music()->paused);
    manager->ReplayAudio();
    EXPECT_EQ(told, (std::vector<std::string>{"pause", "unpause", "play"}));

    manager->PlaySound(SOUND_INDEX::LOSE, 1);
    manager->StopSFXAudio();
    // No step has run since PlaySound, so the 0.2 s sound could not have ended by itself; without
    // the stop there would be two voices.
    EXPECT_EQ(device->Voices().size(), 1u);  // the music stays
}

TEST_F(SFXManagerTest, SettingsChangedAfterTheManagerIsGoneAreHarmless) {
    // The settings are static and outlive the manager, so it has to let go of them when destroyed.
    // No step follows, so Instance must be cleared by then too.
    engine.Destroy(&manager->GetGameObject());
    SettingData::SetActiveMusic(false);
    SettingData::SetActiveSound(false);
    EXPECT_EQ(SFXManager::Instance(), nullptr);
}

// Writes each request to a list the test owns, because the service itself is handed over to
// Vibration. The fixed answer chooses between the working and the unsupported path.
class FakeVibration : public VibrationService {
  public:
    FakeVibration(std::vector<int>& calls, bool works) : _calls(calls), _works(works) {}
    bool Vibrate(int ms) override {
        _calls.push_back(ms);
        return _works;
    }

  private:
    std::vector<int>& _calls;
    bool _works;
};

TEST(VibrationTest, BuzzesUnlessSwitchedOffAndLogsWhenTheDeviceCannot) {
    SetStore(nullptr);
    std::vector<int> calls;
    Vibration::SetService(std::make_unique<FakeVibration>(calls, true));
    Utils::Vibrate(100);
    SettingData::SetActiveVibrate(false);
    Utils::Vibrate(100);
    // One entry of 100: the second request was made with the setting off and never reached the
    // service.
    EXPECT_EQ(calls, std::vector<int>{100});

    SettingData::SetActiveVibrate(true);
    Vibration::SetService(std::make_unique<FakeVibration>(calls, false));
    LogCapture log;
    Utils::Vibrate(100);
    EXPECT_TRUE(log.Contains("Devices not supported vibration"));
    // Drops the fake before the list it refers to goes out of scope.
    Vibration::SetService(nullptr);
    SetStore(nullptr);
}

// The base creation step runs: a second manager would otherwise add its own sources and play the
// music over the first one's.
TEST_F(SFXManagerTest, ASecondManagerInTheSceneRemovesItself) {
    GameObject* other = engine.CreateObject("second sound");
    Ref<SFXManager> second = other->AddComponent<SFXManager>();
    // A Ref is used because the component may be gone when AddComponent returns; it then tests
    // false, where a raw pointer would dangle.
    EXPECT_FALSE(second);
    EXPECT_EQ(other->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(SFXManager::Instance(), manager);
}

}  // namespace
