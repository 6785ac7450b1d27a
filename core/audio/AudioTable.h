#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/audio/AudioDictionary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/json/JsonObject.h"

namespace Audio {

// What the audio manager and its controllers are set up with: the sound table, the music and the
// controllers' extra sources. Read-only at run time.
class AudioTable {
public:
    static constexpr std::string_view ResourcePath = "Settings/AudioTable";

    struct Values {
        AudioDictionary audioDict;
        int soundAdditionalSourceCount = 0;  // extra sources of the sound controller
        std::vector<AudioData> coinSounds;
        int musicAdditionalSourceCount = 0;  // extra sources of the music controller
        Engine::AudioClip menuMusic;
        Engine::AudioClip inGameMusic;
    };

    AudioTable() = default;
    explicit AudioTable(Values values) : values_(std::move(values)) {}

    // The resource "Settings/AudioTable"; its defaults (no sounds) when missing or unreadable, with an
    // error line.
    static std::shared_ptr<const AudioTable> Load();

    const AudioDictionary& AudioDict() const { return values_.audioDict; }
    int SoundAdditionalSourceCount() const { return values_.soundAdditionalSourceCount; }
    const std::vector<AudioData>& CoinSounds() const { return values_.coinSounds; }
    int MusicAdditionalSourceCount() const { return values_.musicAdditionalSourceCount; }
    const Engine::AudioClip& MenuMusic() const { return values_.menuMusic; }
    const Engine::AudioClip& InGameMusic() const { return values_.inGameMusic; }

    template <class BasicJson>
    friend void to_json(BasicJson& json, const AudioTable& table) {
        json = table.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, AudioTable& table) {
        table.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(AudioTable::Values, (audioDict, "audioDict"),
                   (soundAdditionalSourceCount, "soundAdditionalSourceCount"), (coinSounds, "coinSounds"),
                   (musicAdditionalSourceCount, "musicAdditionalSourceCount"), (menuMusic, "menuMusic"),
                   (inGameMusic, "inGameMusic"))

}  // namespace Audio
