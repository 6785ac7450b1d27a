#include "tools/content_gen/audio/AudioTableWriter.h"

#include <string>

namespace ContentGen {

namespace {

using Audio::AudioData;
using Audio::AudioEnum;

// Seconds, by what the sound accompanies: a button, a feedback line, a find, a fanfare.
constexpr float kButtonSeconds = 0.125f;
constexpr float kFeedbackSeconds = 0.5f;
constexpr float kFoundSeconds = 0.75f;
constexpr float kFeatureSeconds = 1.25f;

struct SoundShape {
    float length;
    float volume;
};

// Found sounds are 1000 x object type + n; feature sounds start at 10001.
SoundShape ShapeOf(AudioEnum key) {
    const int value = Engine::ToUnderlying(key);
    switch (key) {
        case AudioEnum::Click:
        case AudioEnum::Unclick:
        case AudioEnum::LockedButton:
            return {kButtonSeconds, 1.0f};
        case AudioEnum::LevelSuccess:
            return {2.5f, 1.0f};
        case AudioEnum::LevelFail:
            return {2.0f, 1.0f};
        default:
            break;
    }
    if (value >= 10001) return {kFeatureSeconds, 1.0f};
    if (value >= 1001) return {kFoundSeconds, 0.75f};
    return {kFeedbackSeconds, 1.0f};
}

// A clip named after its sound; None has no clip.
AudioData SoundOf(AudioEnum key) {
    if (key == AudioEnum::None) return AudioData({}, 1.0f);
    const SoundShape shape = ShapeOf(key);
    return AudioData({std::string(Engine::ToString(key)), shape.length}, shape.volume);
}

}  // namespace

Audio::AudioTable BuildAudioTable() {
    Audio::AudioDictionary dict;
    for (const auto& member : Engine::EnumMembers<AudioEnum>()) dict.insert_or_assign(member.value, SoundOf(member.value));
    return Audio::AudioTable(Audio::AudioTable::Values{
        .audioDict = std::move(dict),
        .soundAdditionalSourceCount = 4,
        .coinSounds = {SoundOf(AudioEnum::CoinGain), SoundOf(AudioEnum::CoinReveal)},
        .musicAdditionalSourceCount = 0,
        .menuMusic = {"MenuMusic", 96.0f},
        .inGameMusic = {"InGameMusic", 128.0f},
    });
}

}  // namespace ContentGen
