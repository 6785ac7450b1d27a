#pragma once

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/JsonObject.h"

namespace Audio {

// A sound of the table: its clip (may be empty) and the volume it plays at, 0 to 1.
class AudioData {
public:
    AudioData() = default;
    AudioData(Engine::AudioClip clip, float volume) : clip(std::move(clip)), volume(volume) {}

    const Engine::AudioClip& Clip() const { return clip; }
    float Volume() const { return volume; }

    bool operator==(const AudioData&) const = default;

    // Authored members, named as the table stores them.
    Engine::AudioClip clip;
    float volume = 1;
};

ENGINE_JSON_OBJECT(AudioData, (clip, "clip"), (volume, "volume"))

}  // namespace Audio
