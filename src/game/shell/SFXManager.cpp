/*
 * Plays the music track and the one-shot sounds, and fades the music with coroutines that step its
 * volume frame by frame. Awake settles the clip lists, adds both audio sources and subscribes to
 * the setting event; OnDestroy unsubscribes. Fades, track switches and delayed sounds all run as
 * routines of this object, so the StopAllRoutines in PlayMusic(bool) and CheckMusic also drops
 * delayed sounds that are still waiting.
 */
#include "game/shell/SFXManager.h"

#include "core/EventManager.h"
#include "game/progression/SettingData.h"
#include "game/progression/UserData.h"
#include "game/shell/GameSounds.h"
#include "platform/object/GameObject.h"

using engine::Routine;
namespace Wait = engine::Wait;

void SFXManager::Awake() {
    Singleton<SFXManager>::Awake();
    // The base Awake can leave this object destroyed; it must then add no sources and not
    // subscribe.
    if (IsDestroyed()) return;
    // Clips given to the constructor win: the game's own are taken only when both lists are empty.
    if (_listSound.empty() && _listBGMusic.empty()) {
        _listSound = GameSounds::Instance().Sounds();
        _listBGMusic = GameSounds::Instance().Music();
    }
    _soundAudio = GetGameObject().AddComponent<engine::AudioSource>();
    _musicAudio = GetGameObject().AddComponent<engine::AudioSource>();
    _musicAudio->SetLoop(true);
    _currentMusicIndex = Configs::MUSIC_INDEX::GAME_PLAY;
    // Called once by hand so that the new sources follow the settings before any change is
    // announced.
    OnSettingChanged();
    EventManager::OnSetting.Add({this, &SFXManager::OnSettingChanged});
}

void SFXManager::OnDestroy() {
    EventManager::OnSetting.Remove({this, &SFXManager::OnSettingChanged});
}

void SFXManager::OnSettingChanged() {
    if (_musicAudio) _musicAudio->SetVolume(SettingData::ActiveMusic() ? MAX_BGM_VOL : 0.f);
    if (_soundAudio) _soundAudio->SetVolume(SettingData::ActiveSound() ? SOUND_VOLUME : 0.f);
}

void SFXManager::PlayMusic(Configs::MUSIC_INDEX music) {
    // Remembered before the checks, so CurrentMusicIndex() gives the last track asked for even
    // when music is off.
    _currentMusicIndex = music;
    if (!_musicAudio) return;
    if (!UserData::IsMusic()) {
        _musicAudio->Stop();
        return;
    }
    const size_t index = static_cast<size_t>(music);
    if (index >= _listBGMusic.size()) return;
    _musicAudio->SetClip(_listBGMusic[index]);
    _musicAudio->Play();
}

const engine::Ref<engine::AudioClip>* SFXManager::Sound(Configs::SOUND_INDEX soundIndex) const {
    const size_t index = static_cast<size_t>(soundIndex);
    // Points into _listSound; null for an index out of range, which PlaySound turns into silence.
    return index < _listSound.size() ? &_listSound[index] : nullptr;
}

void SFXManager::PlaySound(Configs::SOUND_INDEX soundIndex, float volume) {
    if (!UserData::IsSound() || !_soundAudio) return;
    if (const auto* clip = Sound(soundIndex)) _soundAudio->PlayOneShot(*clip, volume);
}

// Fades never lift the music above what the music setting allows.
Routine SFXManager::FadeMusic(float to) {
    engine::AudioSource* music = _musicAudio.Get();
    if (!music) co_return;
    const float target = SettingData::ActiveMusic() ? to : 0.f;
    // Starting at the present volume lets a fade take over from an interrupted one without a jump.
    const float from = music->Volume();
    float elapsed = 0;
    while (elapsed < FADE_DURATION) {
        co_await Wait::NextFrame();
        // Unscaled time keeps the fade moving while game time is slowed or stopped.
        elapsed += engine::Engine::Current().GetTime().UnscaledDeltaTime();
        // Going from 1 to 0.25, the volume after 0.25 s is 1 - 0.75 * 0.5 = 0.625. The min holds
        // the last, overshooting frame at the target.
        music->SetVolume(from + (target - from) * std::min(1.f, elapsed / FADE_DURATION));
    }
}

Routine SFXManager::Switch(int index) {
    co_await FadeMusic(0);
    // Any index but 0 ends here, with the music faded out and stopped.
    if (index != 0) {
        _musicAudio->Stop();
        co_return;
    }
    // Entry 0 exists because SwitchMusic checked the index against the list before starting this
    // routine.
    _musicAudio->SetClip(_listBGMusic[0]);
    _musicAudio->Play();
    co_await FadeMusic(MAX_BGM_VOL);
}

void SFXManager::SwitchMusic(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _listBGMusic.size() || !_musicAudio) return;
    StartRoutine(Switch(index));
}

void SFXManager::PlayMusic(bool isPlaying) {
    // A fade still running would write the volume in the same frames as the new one.
    StopAllRoutines();
    StartRoutine(FadeMusic(isPlaying ? MAX_BGM_VOL : 0.25f));
}

void SFXManager::CheckMusic() {
    StopAllRoutines();
    if (_musicAudio) _musicAudio->Play();
}

Routine SFXManager::DelayedSound(Configs::SOUND_INDEX soundIndex, float delay) {
    co_await Wait::Seconds(delay);
    PlaySound(soundIndex, 1);
}

void SFXManager::PlayDelayedSound(Configs::SOUND_INDEX soundIndex, float delay) {
    StartRoutine(DelayedSound(soundIndex, delay));
}

void SFXManager::PlayInterval(Configs::SOUND_INDEX soundIndex, int count, float intervalThreshold,
                              float delay) {
    // A count of 3 with threshold 0.2 and delay 0.5 plays at 0.5, 0.7 and 0.9 s; a count of 0
    // plays nothing.
    for (int i = 0; i < count; ++i) PlayDelayedSound(soundIndex, delay + i * intervalThreshold);
}

void SFXManager::StopSFXAudio() {
    if (_soundAudio) _soundAudio->Stop();
}

void SFXManager::PauseAudio(bool isPause) {
    for (engine::AudioSource* source : {_soundAudio.Get(), _musicAudio.Get()}) {
        if (!source) continue;
        if (isPause)
            source->Pause();
        else
            source->UnPause();
    }
    const std::function<void()>& tell = isPause ? PauseSoundFX : UnPauseSoundFX;
    if (tell) tell();
}

void SFXManager::ReplayAudio() {
    if (PlaySoundFX) PlaySoundFX();
}
