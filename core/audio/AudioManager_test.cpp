/*
 * Tests the audio manager through the real settings signals and its two live controllers. Each
 * test builds a manager from the fixture's small table, then looks at the saved switches, the
 * controllers' sources, the output or the table. Switch changes are dispatched as signals, so the
 * subscriptions made in Awake are covered as well.
 */
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "core/audio/AudioTestFixture.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/signals/catalogue/SettingsSignals.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace Audio {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

class AudioManagerTest : public Testing::AudioTest {};

// The saved switches are applied on creation; the output runs then in any case, and afterwards stops
// only while both are off.
TEST_F(AudioManagerTest, TheOutputStopsOnlyWhenSoundAndMusicAreBothOff) {
    struct Case {
        bool soundOn;
        bool musicOn;
        bool soundAfter;
        bool musicAfter;
        bool outputAfter;
    };
    // The second row is the only one that ends with both off, so only there must the output stop.
    // The third starts with both off and still expects a running output after creation, then stays
    // running because sound comes on.
    for (const Case& c : {Case{true, true, false, true, true}, Case{true, false, false, false, false},
                          Case{false, false, true, false, true}, Case{false, false, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.soundOn << c.musicOn << " -> " << c.soundAfter << c.musicAfter);
        GlobalSaveData::IsSoundEnabled = c.soundOn;
        GlobalSaveData::IsMusicEnabled = c.musicOn;
        AudioManager& manager = CreateManager();
        EXPECT_EQ(Sound().IsMuted(), !c.soundOn);
        EXPECT_EQ(Music().IsMuted(), !c.musicOn);
        EXPECT_TRUE(Engine::AudioOutput::IsRunning());

        // The two switches change one after the other, so the output is decided twice; only the
        // result after the second is checked.
        Signals::Get<::Common::ChangeSoundState>().Dispatch(c.soundAfter);
        Signals::Get<::Common::ChangeMusicState>().Dispatch(c.musicAfter);
        EXPECT_EQ(GlobalSaveData::IsSoundEnabled, c.soundAfter);
        EXPECT_EQ(GlobalSaveData::IsMusicEnabled, c.musicAfter);
        EXPECT_EQ(Engine::AudioOutput::IsRunning(), c.outputAfter);

        // After an ad the output is decided again from the sources.
        Engine::AudioOutput::Start();
        Signals::Get<GameSystem::Gameplay::RefreshAudio>().Dispatch();
        EXPECT_EQ(Engine::AudioOutput::IsRunning(), c.outputAfter);
        // Removed at once, so that this row's manager is gone before the next row creates its own.
        Engine::DestroyImmediate(manager.GetGameObject());
    }
}

// Both controllers share the table; each has its extra sources, none playing on creation.
TEST_F(AudioManagerTest, CreationInitialisesBothControllersWithTheTable) {
    // The two sizes of 3 below are unrelated: one is this argument, the other the number of sounds
    // in the fixture's table.
    CreateManager(3);
    EXPECT_EQ(AudioManager::Instance()->GetSoundController(), &Sound());
    // The same table for both, not two copies with equal content.
    EXPECT_EQ(Sound().AudioList(), Music().AudioList());
    EXPECT_EQ(Sound().AudioList()->size(), 3u);
    EXPECT_EQ(Sound().AdditionalSources().size(), 3u);
    EXPECT_TRUE(Music().AdditionalSources().empty());
    for (const Engine::AudioSource* source : Sound().AdditionalSources()) EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FALSE(Music().Source()->PlayOnAwake());
}

TEST_F(AudioManagerTest, ANegativeSourceCountInTheTableGivesNoExtrasWithAnErrorLine) {
    CreateManager(-2);
    EXPECT_TRUE(Sound().AdditionalSources().empty());
    EXPECT_TRUE(log.Contains("negative number of extra sources (-2)"));
}

TEST_F(AudioManagerTest, TableUpkeepAddsTheMissingMembersAndDropsUnknownKeys) {
    AudioManager& manager = CreateManager();
    AudioDictionary dict = manager.AudioDict();
    // 3005 is a gap in the enum, between FrogFound4 and FrogFound6, so it stands for a key whose
    // member is gone.
    dict.insert_or_assign(AudioEnum{3005}, AudioData({"Gone", 1.0f}, 1.0f));
    manager.SetAudioDict(std::move(dict));

    manager.AddAllAudioKeys();
    manager.RemoveMissingAudioKeys();
    // The enum has 92 members. The table starts with 3 of them plus key 3005, gains the 89 missing
    // ones to reach 93, and loses 3005 again.
    ASSERT_EQ(manager.AudioDict().size(), 92u);
    EXPECT_EQ(Sound().AudioList(), &manager.AudioDict());  // the controllers play from the kept table
    // None is declared before Click but was added later, so it comes after the kept entries.
    EXPECT_EQ(manager.AudioDict().begin()->first, AudioEnum::Click);  // kept entries keep their place
    EXPECT_EQ(manager.AudioDict().at(AudioEnum::None), AudioData({}, 1.0f));
    EXPECT_EQ(manager.AudioDict().at(AudioEnum::Click).Clip().name, "Click");
    EXPECT_FALSE(manager.AudioDict().contains(AudioEnum{3005}));
}

}  // namespace Audio
