#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/audio/AudioDictionary.h"
#include "core/audio/AudioEnum.h"
#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Audio {

// Plays the table's sounds on a main audio source and a few extra ones on the same object, so that
// short sounds can overlap. Every play does nothing while the main source is muted. Operations that
// take a key and look it up by index require it to be in the table (std::out_of_range otherwise).
class BaseSoundController : public Engine::Component {
public:
    // Raised with the new muted state whenever ToggleMute runs.
    Engine::Event<bool>& SettingChanged() { return settingChanged_; }

    // Extra sources Initialize creates.
    int AdditionalSourceCount() const { return additionalSourceCount_; }
    void SetAdditionalSourceCount(int count) { additionalSourceCount_ = count; }

    // Takes the table and the object's own source; creates the extra sources, none of them playing on
    // creation.
    virtual void Initialize(std::shared_ptr<const AudioDictionary> dict);

    const AudioDictionary* AudioList() const { return audioList_.get(); }
    Engine::AudioSource* Source() const { return source_; }
    const std::vector<Engine::AudioSource*>& AdditionalSources() const { return additionalSources_; }
    // The source that most recently started a sound; null at first.
    Engine::AudioSource* LastUsedSource() const { return lastUsedSource_; }

    // The main source's mute flag; setting it mutes every source.
    bool IsMuted() const;
    void SetMuted(bool muted);
    float Volume() const;

    // Sets IsMuted, then raises SettingChanged.
    void ToggleMute(bool muted);

    // A free source (see the .cpp): the main one, then the extras in order, else the last one used.
    Engine::AudioSource* GetSource();

    // Nothing when the key is missing from the table.
    void PlaySound(AudioEnum key);
    virtual void PlaySound(const AudioData& data);
    virtual void PlaySound(const Engine::AudioClip& clip);
    // The main source's current clip, when it has one.
    void PlaySound();
    void PlaySoundOnSource(Engine::AudioSource& source, AudioEnum key);
    void PlaySoundOnSource(Engine::AudioSource& source, const Engine::AudioClip& clip);
    void PlaySoundOnSource(Engine::AudioSource& source, const AudioData& data);
    // On the main source, not looping.
    void PlaySoundWithDelay(AudioEnum key, float delay);
    void PlaySoundWithDelay(const Engine::AudioClip& clip, float delay);
    void PlayLoopingSound(const Engine::AudioClip& clip);
    void PlayLoopingSound(AudioEnum key);
    // Stops the main source and plays the clip once over it.
    void PlaySoundOnce(const Engine::AudioClip& clip);
    void PlaySoundOnce(AudioEnum key);
    void PlayRandomSelectionSound(std::span<const AudioEnum> keys);
    void PlayRandomSelectionSoundOnce(std::span<const AudioEnum> keys);

    void Stop();
    void Pause();
    void SetVolume(float volume);
    void Toggle3D(bool on);
    // Takes the object's own audio source as the main one again.
    void Reset();

protected:
    // The entry of `key`; std::out_of_range when the table lacks it.
    const AudioData& Entry(AudioEnum key) const;

private:
    // The audio source this controller requires on its object, added when missing.
    Engine::AudioSource* OwnSource();
    void StartOn(Engine::AudioSource& source);

    Engine::Event<bool> settingChanged_;
    int additionalSourceCount_ = 0;
    std::shared_ptr<const AudioDictionary> audioList_;
    Engine::AudioSource* source_ = nullptr;
    std::vector<Engine::AudioSource*> additionalSources_;
    Engine::AudioSource* lastUsedSource_ = nullptr;
};

}  // namespace Audio
