#include "core/audio/SoundController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/audio/AudioTestFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"

namespace Audio {

class SoundControllerTest : public Testing::AudioTest {
protected:
    // The source of every recorded start: 0 the main one, k the k-th extra.
    static std::vector<int> StartedSources() {
        std::vector<int> sources;
        for (const Engine::AudioMixerEntry& entry : Engine::AudioMixer::Entries())
            sources.push_back(entry.sourceIndex);
        return sources;
    }
};

// Three Click plays (each lasts 0.5 s), the third after a wait.
TEST_F(SoundControllerTest, ChoosesAFreeSourceAndCutsOffTheLatestWhenAllAreBusy) {
    struct Case {
        int extras;
        float waitBeforeThird;
        std::vector<int> sources;
    };
    for (const Case& c : {Case{0, 0, {0, 0, 0}}, Case{1, 0, {0, 1, 1}}, Case{2, 0, {0, 1, 2}},
                          Case{1, 0.25f, {0, 1, 1}}, Case{1, 0.75f, {0, 1, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.extras << " extras, wait " << c.waitBeforeThird);
        Engine::AudioMixer::Clear();
        AudioManager& manager = CreateManager(c.extras);
        Sound().PlaySound(AudioEnum::Click);
        Sound().PlaySound(AudioEnum::Click);
        StepSeconds(c.waitBeforeThird);
        Sound().PlaySound(AudioEnum::Click);
        EXPECT_EQ(StartedSources(), c.sources);
        // The first sound plays on unless its source was taken.
        if (c.sources[2] != 0) {
            EXPECT_TRUE(Sound().Source()->IsPlaying());
        }
        Engine::DestroyImmediate(manager.GetGameObject());
    }
}

// The entry's clip and volume go to the chosen source; a key the table lacks plays nothing, while the
// operations that look the key up by index report it.
TEST_F(SoundControllerTest, PlaysTheTableEntryAndTreatsAMissingKeyAsItsOperationSays) {
    CreateManager();
    Sound().PlaySound(AudioEnum::Click);
    EXPECT_EQ(Sound().Source()->Clip().name, "Click");
    EXPECT_EQ(Sound().Source()->Volume(), 0.5f);

    Sound().PlaySound(AudioEnum::DogFound3);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"Click"});
    EXPECT_THROW(Sound().PlaySoundOnMainSource(AudioEnum::DogFound3), std::out_of_range);
    EXPECT_THROW(Sound().PlayLoopingSound(AudioEnum::DogFound3), std::out_of_range);
    EXPECT_THROW(Sound().PlaySingleGoldSound(), std::out_of_range);  // no coin sounds
}

TEST_F(SoundControllerTest, WhileMutedNoPlayTouchesAnySource) {
    CreateManager();
    Sound().ToggleMute(true);
    const AudioEnum keys[] = {AudioEnum::Click};
    Sound().PlaySound(AudioEnum::Click);
    Sound().PlaySoundOnMainSource(AudioEnum::Click);
    Sound().PlaySoundWithDelay(AudioEnum::Click, 0.5f);
    Sound().PlayLoopingSound(AudioEnum::Click);
    Sound().PlaySoundOnce(AudioEnum::Click);
    Sound().PlayRandomSelectionSound(keys);
    Sound().SetCoinSounds({AudioData({"Coin", 0.5f}, 1.0f)});
    Sound().PlaySingleGoldSound();
    EXPECT_TRUE(Engine::AudioMixer::Entries().empty());
    EXPECT_TRUE(Sound().AdditionalSources().front()->Mute());
    EXPECT_EQ(Sound().LastUsedSource(), nullptr);
}

// The main-source operations: the delayed play counts from its delay, the looping one until stopped,
// the one-shot over a stopped source.
TEST_F(SoundControllerTest, MainSourceOperations) {
    CreateManager();
    Sound().PlaySoundWithDelay(AudioEnum::Click, 1.0f);
    StepSeconds(1.25f);
    EXPECT_TRUE(Sound().Source()->IsPlaying());
    StepSeconds(0.5f);
    EXPECT_FALSE(Sound().Source()->IsPlaying());

    Sound().PlayLoopingSound(AudioEnum::LevelSuccess);
    StepSeconds(5);
    EXPECT_TRUE(Sound().Source()->IsPlaying());
    Sound().PlaySoundOnce(AudioEnum::Click);
    StepSeconds(0.75f);
    EXPECT_FALSE(Sound().Source()->IsPlaying());

    ASSERT_EQ(Engine::AudioMixer::Entries().size(), 3u);
    EXPECT_EQ(Engine::AudioMixer::Entries()[0].delay, 1.0f);
    EXPECT_TRUE(Engine::AudioMixer::Entries()[2].oneShot);
}

}  // namespace Audio
