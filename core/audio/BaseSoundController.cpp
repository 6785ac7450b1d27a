/*
 * Plays clips on one main audio source and a fixed set of extra sources. A sound asked for by key
 * is looked up in the shared dictionary, given a source by GetSource and started through StartOn,
 * which remembers the source for the next choice. Looping, play-once and keyed delayed sounds use
 * the main source directly. Initialize must run first, as nearly everything here reads the main
 * source. While muted, play calls return without doing anything.
 */
#include "core/audio/BaseSoundController.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace Audio {

namespace {

// An empty list throws, so callers must pass at least one key.
AudioEnum RandomKey(std::span<const AudioEnum> keys) {
    if (keys.empty()) throw std::out_of_range("No sound to choose from");
    return keys[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
}

}  // namespace

void BaseSoundController::Initialize(std::shared_ptr<const AudioDictionary> dict) {
    audioList_ = std::move(dict);
    // A source already set, for instance by Reset, is kept.
    if (source_ == nullptr) source_ = OwnSource();
    source_->SetPlayOnAwake(false);
    // Each run appends another additionalSourceCount_ sources, so the count must be set beforehand
    // and Initialize called once.
    for (int i = 0; i < additionalSourceCount_; ++i) {
        auto* extra = GetGameObject()->AddComponent<Engine::AudioSource>();
        extra->SetPlayOnAwake(false);
        additionalSources_.push_back(extra);
    }
}

Engine::AudioSource* BaseSoundController::OwnSource() {
    if (auto* own = GetComponent<Engine::AudioSource>()) return own;
    return AddComponent<Engine::AudioSource>();
}

// Asks only the main source; that speaks for the extras too because SetMuted changes them all
// together.
bool BaseSoundController::IsMuted() const {
    return source_->Mute();
}

void BaseSoundController::SetMuted(bool muted) {
    source_->SetMute(muted);
    for (Engine::AudioSource* extra : additionalSources_) extra->SetMute(muted);
}

float BaseSoundController::Volume() const {
    return source_->Volume();
}

// Listeners are told after the sources have changed, so a listener that asks IsMuted gets the new
// state. The event fires even when the value is the same as before.
void BaseSoundController::ToggleMute(bool muted) {
    SetMuted(muted);
    settingChanged_.Invoke(muted);
}

// The main source when it is free; with no extras it takes the new sound anyway. Else the first free
// extra; when every source is busy, the sound that started last is cut off.
Engine::AudioSource* BaseSoundController::GetSource() {
    if (!source_->IsPlaying()) {
        lastUsedSource_ = source_;
        return source_;
    }
    if (additionalSources_.empty()) return source_;
    for (Engine::AudioSource* extra : additionalSources_) {
        if (!extra->IsPlaying()) {
            lastUsedSource_ = extra;
            return extra;
        }
    }
    // With two extras, all busy, and the second one started last, the new sound replaces the one
    // on that second extra.
    return lastUsedSource_ != nullptr ? lastUsedSource_ : source_;
}

// Expects the key to be in the table, unlike PlaySound with a key, which quietly skips a missing
// one.
const AudioData& BaseSoundController::Entry(AudioEnum key) const {
    return audioList_->at(key);
}

// Recording the source here lets GetSource know which sound to cut off when all are busy.
void BaseSoundController::StartOn(Engine::AudioSource& source) {
    source.Play();
    lastUsedSource_ = &source;
}

void BaseSoundController::PlaySound(AudioEnum key) {
    if (IsMuted()) return;
    const auto entry = audioList_->find(key);
    if (entry == audioList_->end()) return;
    PlaySound(entry->second);
}

void BaseSoundController::PlaySound(const AudioData& data) {
    if (IsMuted()) return;
    Engine::AudioSource* source = GetSource();
    source->SetVolume(data.Volume());
    PlaySoundOnSource(*source, data);
}

void BaseSoundController::PlaySound(const Engine::AudioClip& clip) {
    if (IsMuted()) return;
    PlaySoundOnSource(*GetSource(), clip);
}

// Replays whatever clip the main source already holds, at its current volume.
void BaseSoundController::PlaySound() {
    if (IsMuted() || source_->Clip().IsEmpty()) return;
    source_->Play();
}

void BaseSoundController::PlaySoundOnSource(Engine::AudioSource& source, AudioEnum key) {
    if (IsMuted()) return;
    PlaySoundOnSource(source, Entry(key));
}

void BaseSoundController::PlaySoundOnSource(Engine::AudioSource& source, const Engine::AudioClip& clip) {
    if (IsMuted()) return;
    source.SetClip(clip);
    // A bare clip has no table volume, so the level left by the previous sound is reset to full.
    source.SetVolume(1);
    StartOn(source);
}

void BaseSoundController::PlaySoundOnSource(Engine::AudioSource& source, const AudioData& data) {
    if (IsMuted()) return;
    source.SetVolume(data.Volume());
    source.SetClip(data.Clip());
    StartOn(source);
}

void BaseSoundController::PlaySoundWithDelay(AudioEnum key, float delay) {
    if (IsMuted()) return;
    const AudioData& data = Entry(key);
    // The main source may still be set to loop from PlayLoopingSound; without this the delayed
    // sound would repeat.
    source_->SetLoop(false);
    source_->SetVolume(data.Volume());
    source_->SetClip(data.Clip());
    source_->PlayAfter(delay);
}

// Unlike the keyed form, this may land on an extra source, and it counts as the last one used.
void BaseSoundController::PlaySoundWithDelay(const Engine::AudioClip& clip, float delay) {
    if (IsMuted()) return;
    Engine::AudioSource* source = GetSource();
    source->SetClip(clip);
    source->PlayAfter(delay);
    lastUsedSource_ = source;
}

void BaseSoundController::PlayLoopingSound(const Engine::AudioClip& clip) {
    if (IsMuted()) return;
    if (source_->IsPlaying()) source_->Stop();
    source_->SetClip(clip);
    source_->SetLoop(true);
    source_->Play();
}

// Takes only the clip from the entry; the source keeps its current volume.
void BaseSoundController::PlayLoopingSound(AudioEnum key) {
    if (IsMuted()) return;
    PlayLoopingSound(Entry(key).Clip());
}

void BaseSoundController::PlaySoundOnce(const Engine::AudioClip& clip) {
    if (IsMuted()) return;
    source_->Stop();
    source_->PlayOnce(clip);
}

void BaseSoundController::PlaySoundOnce(AudioEnum key) {
    if (IsMuted()) return;
    PlaySoundOnce(Entry(key).Clip());
}

void BaseSoundController::PlayRandomSelectionSound(std::span<const AudioEnum> keys) {
    // Checked before choosing, so a muted controller does not throw even for an empty list.
    if (IsMuted()) return;
    PlaySound(RandomKey(keys));
}

void BaseSoundController::PlayRandomSelectionSoundOnce(std::span<const AudioEnum> keys) {
    if (IsMuted()) return;
    PlaySoundOnce(RandomKey(keys));
}

void BaseSoundController::Stop() {
    source_->Stop();
}

void BaseSoundController::Pause() {
    source_->Pause();
}

// Changes the main source only, and lasts until a sound that sets its own volume plays there.
void BaseSoundController::SetVolume(float volume) {
    source_->SetVolume(volume);
}

void BaseSoundController::Toggle3D(bool on) {
    source_->SetSpatialBlend(on ? 1.0f : 0.0f);
}

// Looks the main source up again, adding one if the object has none.
void BaseSoundController::Reset() {
    source_ = OwnSource();
}

}  // namespace Audio
