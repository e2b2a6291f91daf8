/*
 * Lets callers play music and sounds by index while the private routines handle clips and timing.
 * The two sources are added in Awake, so SoundAudio() and MusicAudio() have nothing to return
 * before it has run.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

// The scene's sound: one music track and one-shot effects on two audio sources, with their
// volumes following the player's settings.
class SFXManager : public Singleton<SFXManager> {
  public:
    // The music source's volume while the music setting is on, and the level that fades return to.
    static constexpr float MAX_BGM_VOL = 1.0f;

    using Clips = std::vector<engine::Ref<engine::AudioClip>>;
    // The game's own clips (GameSounds) on two sources of its object.
    SFXManager() = default;
    SFXManager(Clips sounds, Clips music)
        : _listSound(std::move(sounds)), _listBGMusic(std::move(music)) {}

    void PlayMusic(Configs::MUSIC_INDEX music);
    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume = 1);
    void SwitchMusic(int index);
    // Only fades the volume, to full or to 0.25; unlike the MUSIC_INDEX overload it neither picks
    // nor starts a track.
    void PlayMusic(bool isPlaying);
    void CheckMusic();
    void PlayDelayedSound(Configs::SOUND_INDEX soundIndex, float delay);
    void PlayInterval(Configs::SOUND_INDEX soundIndex, int count, float intervalThreshold,
                      float delay);
    void StopSFXAudio();
    void PauseAudio(bool isPause);
    void ReplayAudio();
    void OnSettingChanged();

    Configs::MUSIC_INDEX CurrentMusicIndex() const { return _currentMusicIndex; }
    engine::AudioSource* SoundAudio() const { return _soundAudio.Get(); }
    engine::AudioSource* MusicAudio() const { return _musicAudio.Get(); }

    // PauseAudio calls one of these two after it has dealt with both sources. They may stay empty,
    // since each is tested before the call.
    std::function<void()> PauseSoundFX;
    std::function<void()> UnPauseSoundFX;
    std::function<void()> PlaySoundFX;
    std::function<void()> StopSoundFX;

    void Awake() override;
    void OnDestroy() override;

  private:
    // In seconds of unscaled time, for one fade.
    static constexpr float FADE_DURATION = 0.5f;
    // Set on the effects source as a whole; the volume given to PlaySound goes with the single
    // shot.
    static constexpr float SOUND_VOLUME = 0.5f;

    engine::Routine FadeMusic(float to);
    // Fades out and then, for index 0, back in: about 0.5 s each way, one second in all.
    engine::Routine Switch(int index);
    engine::Routine DelayedSound(Configs::SOUND_INDEX soundIndex, float delay);
    const engine::Ref<engine::AudioClip>* Sound(Configs::SOUND_INDEX soundIndex) const;

    Clips _listSound;
    Clips _listBGMusic;
    engine::Ref<engine::AudioSource> _soundAudio;
    engine::Ref<engine::AudioSource> _musicAudio;
    Configs::MUSIC_INDEX _currentMusicIndex = Configs::MUSIC_INDEX::GAME_PLAY;
};
