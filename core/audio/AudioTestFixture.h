/*
 * Gives the audio tests a small table, a manager built from it and the list of clips the mixer
 * started. Recording is switched on in SetUp, before a test can create a manager. Sound and Music
 * go through the current manager instance, so CreateManager has to be called first.
 */
#pragma once

#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/AudioTable.h"
#include "core/audio/MusicController.h"
#include "core/audio/SoundController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/testing/EngineTest.h"

namespace Audio::Testing {

// A small sound table and the manager built from it, with the mixer recording.
class AudioTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::AudioMixer::SetRecording(true);
    }

    // Click is the only entry with a volume other than 1, which lets a test tell table volume from
    // the default. Only the number of extra sound sources varies; music gets none.
    static AudioTable Table(int soundSources) {
        AudioDictionary dict;
        dict.insert_or_assign(AudioEnum::Click, AudioData({"Click", 0.5f}, 0.5f));
        dict.insert_or_assign(AudioEnum::CoinGain, AudioData({"CoinGain", 0.5f}, 1.0f));
        dict.insert_or_assign(AudioEnum::LevelSuccess, AudioData({"LevelSuccess", 2.0f}, 1.0f));
        return AudioTable(AudioTable::Values{
            .audioDict = std::move(dict),
            .soundAdditionalSourceCount = soundSources,
            .coinSounds = {},
            .musicAdditionalSourceCount = 0,
            .menuMusic = {"MenuMusic", 60.0f},
            .inGameMusic = {"InGameMusic", 60.0f},
        });
    }

    // The reference stays valid only while the manager's game object lives.
    AudioManager& CreateManager(int soundSources = 1) { return *AudioManager::Create(Table(soundSources)); }
    static SoundController& Sound() { return *AudioManager::Instance()->GetSoundController(); }
    static MusicController& Music() { return *AudioManager::Instance()->GetMusicController(); }

    // The clips the mixer heard start, in order.
    static std::vector<std::string> StartedClips() {
        std::vector<std::string> clips;
        for (const Engine::AudioMixerEntry& entry : Engine::AudioMixer::Entries()) clips.push_back(entry.clip);
        return clips;
    }
};

}  // namespace Audio::Testing
