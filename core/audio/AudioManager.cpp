/*
 * Builds the audio object tree and keeps the saved sound and music switches, the controllers' mute
 * state and the device output in step. A settings signal saves the switch and mutes a controller,
 * the controller reports the change, and that report decides whether the output runs. Both
 * controllers hold the same dictionary as the manager, so replacing its content reaches them
 * without another call. Setup has to be complete before Awake, which hands the dictionary to the
 * controllers.
 */
#include "core/audio/AudioManager.h"

#include <fmt/format.h>

#include <vector>

#include "core/audio/AudioTable.h"
#include "core/audio/MusicController.h"
#include "core/audio/SoundController.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"

namespace Audio {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

namespace {

// A negative count from the table would create nothing anyway; say so.
int SourceCount(int count, const char* controller) {
    // Zero is valid and passes without a log line.
    if (count >= 0) return count;
    Common::AppLog::Error(fmt::format("The audio table gives {0} a negative number of extra sources ({1}); it gets none",
                                      controller, count),
                          "AudioManager");
    return 0;
}

// Puts the controller on a child object of its own. The audio source is added first so that the
// controller finds it as its main source, and the extra count is set now because Initialize reads
// it later.
template <class Controller>
Controller* AddController(const char* name, int additionalSources, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::AudioSource>();
    auto* controller = object->AddComponent<Controller>();
    controller->SetAdditionalSourceCount(SourceCount(additionalSources, name));
    return controller;
}

}  // namespace

AudioManager* AudioManager::Create(const AudioTable& table, Engine::Transform* parent) {
    // Holds back waking until this function returns. Without it Awake could run as soon as the
    // manager is added, before its table is filled.
    const Engine::Lifecycle::BuildScope build;
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager", parent);
    auto* sound = AddController<SoundController>("SoundController", table.SoundAdditionalSourceCount(),
                                                 object->GetTransform());
    sound->SetCoinSounds(table.CoinSounds());
    auto* music = AddController<MusicController>("MusicController", table.MusicAdditionalSourceCount(),
                                                 object->GetTransform());
    music->SetMenuMusic(table.MenuMusic());
    music->SetInGameMusic(table.InGameMusic());
    auto* manager = object->AddComponent<AudioManager>();
    manager->SetAudioDict(table.AudioDict());
    return manager;
}

void AudioManager::PlaySound(AudioEnum key) {
    if (const AudioManager* audio = Instance())
        if (SoundController* sound = audio->GetSoundController()) sound->PlaySound(key);
}

void AudioManager::Awake() {
    instance_ = this;
    Subscribe(Signals::Get<::Common::ChangeMusicState>(), &AudioManager::OnChangeMusicState);
    Subscribe(Signals::Get<::Common::ChangeSoundState>(), &AudioManager::OnChangeSoundState);
    Subscribe(Signals::Get<GameSystem::Gameplay::RefreshAudio>(), &AudioManager::CheckForTotalMute);
    soundController_ = GetComponentInChildren<SoundController>(true);
    musicController_ = GetComponentInChildren<MusicController>(true);
    // Initialize must come before any mute call, since it gives each controller the main source
    // that muting works on.
    soundController_->Initialize(audioDict_);
    musicController_->Initialize(audioDict_);
    Subscribe(soundController_->SettingChanged(), [this](bool) { CheckForTotalMute(); });
    Subscribe(musicController_->SettingChanged(), [this](bool) { CheckForTotalMute(); });
    // ToggleMute raises SettingChanged, already subscribed above, so each of these two lines also
    // runs CheckForTotalMute.
    soundController_->ToggleMute(!GlobalSaveData::IsSoundEnabled);
    musicController_->ToggleMute(!GlobalSaveData::IsMusicEnabled);
    // Overrules those checks: with both saved switches off they stop the output, yet it runs once
    // creation is over.
    Engine::AudioOutput::Start();
}

// Nothing here touches the output directly; ToggleMute raises SettingChanged, which leads to
// CheckForTotalMute.
void AudioManager::OnChangeSoundState(bool isOn) {
    GlobalSaveData::IsSoundEnabled = isOn;
    soundController_->ToggleMute(!isOn);
}

void AudioManager::OnChangeMusicState(bool isOn) {
    GlobalSaveData::IsMusicEnabled = isOn;
    musicController_->ToggleMute(!isOn);
}

void AudioManager::CheckForTotalMute() {
    if (soundController_->IsMuted() && musicController_->IsMuted()) Engine::AudioOutput::Stop();
    else Engine::AudioOutput::Start();
}

void AudioManager::AddAllAudioKeys() {
    // Entries already present keep their data and position; only missing members are appended.
    for (const auto& member : Engine::EnumMembers<AudioEnum>())
        if (!audioDict_->contains(member.value)) audioDict_->insert_or_assign(member.value, AudioData({}, 1));
}

void AudioManager::RemoveMissingAudioKeys() {
    // Keys are collected first because erasing inside the loop over the dictionary could
    // invalidate its iterator.
    std::vector<AudioEnum> stale;
    for (const auto& [key, data] : *audioDict_)
        if (!Engine::IsDefined(key)) stale.push_back(key);
    for (const AudioEnum key : stale) audioDict_->erase(audioDict_->find(key));
}

}  // namespace Audio
