#pragma once

#include <memory>
#include <utility>

#include "core/audio/AudioDictionary.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Audio {

class AudioTable;
class MusicController;
class SoundController;

// All sound of the game goes through here: the sound and music controllers among its children, the
// player's two switches and the device's audio output, which runs unless both are off.
class AudioManager : public Engine::Component {
public:
    static AudioManager* Instance() { return instance_.Get(); }

    // The manager with its two controllers below it, set up from `table` (wakes when the surrounding
    // build closes, or at once outside one).
    static AudioManager* Create(const AudioTable& table, Engine::Transform* parent = nullptr);

    // Plays `key` through the sound controller; nothing while no manager or controller lives.
    static void PlaySound(AudioEnum key);

    SoundController* GetSoundController() const { return soundController_; }
    MusicController* GetMusicController() const { return musicController_; }

    const AudioDictionary& AudioDict() const { return *audioDict_; }
    // Replaces the table's content; the controllers share it.
    void SetAudioDict(AudioDictionary dict) { *audioDict_ = std::move(dict); }

    // Save the switch, then mute or unmute its controller.
    void OnChangeSoundState(bool isOn);
    void OnChangeMusicState(bool isOn);
    // The output stops when both main sources are muted and runs otherwise.
    void CheckForTotalMute();

    // Table upkeep (not called by the game): every member the table lacks gets no clip at volume 1, in
    // declaration order; keys that are no longer members go.
    void AddAllAudioKeys();
    void RemoveMissingAudioKeys();

protected:
    void Awake() override;

private:
    static inline Engine::WeakRef<AudioManager> instance_;

    std::shared_ptr<AudioDictionary> audioDict_ = std::make_shared<AudioDictionary>();
    SoundController* soundController_ = nullptr;
    MusicController* musicController_ = nullptr;
};

}  // namespace Audio
