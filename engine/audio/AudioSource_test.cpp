/*
 * Checks how long a source counts as playing and what the mixer records of each start. The tests
 * move time by frames or seconds and compare IsPlaying just before and at the expected end. The
 * fixture has recording switched on, so starts can also be checked through the mixer's entries.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace Engine {

class AudioSourceTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.25f);
        AudioMixer::SetRecording(true);
        object = GameObject::Create("Speaker");
        source = object->AddComponent<AudioSource>();
        // Set after the component was added, so waking found no clip and recorded nothing; the
        // tests that count entries rely on this.
        source->SetClip(kClip);
    }

    const AudioClip kClip{"Chime", 1.0f};
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// The clip counts as playing for its length in real time, whatever the time scale; a loop until stopped.
TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    // Scaled time stands still here, so only real time can end the clip.
    Time::SetTimeScale(0.0f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Three frames make 0.75 s, inside the clip; the fourth reaches 1 s, and the end itself no
    // longer counts as playing.
    StepFrames(3);
    EXPECT_TRUE(source->IsPlaying());
    StepFrame();
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    StepSeconds(5);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayCountsFromTheEndOfItsDelay) {
    source->PlayAfter(0.5f);
    // The clip runs from 0.5 s to 1.5 s, so it still plays at 1.25 s and is over at 1.5 s.
    StepSeconds(1.25f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotKeepsTheSourceBusyAndStopEndsIt) {
    source->PlayOnce({"Long", 2.0f});
    // The one-shot would last until 2 s, so at 1.5 s only Stop can have ended it.
    StepSeconds(1.5f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APauseHoldsTheRemainingLength) {
    source->Play();
    StepSeconds(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Longer than the whole clip, yet the half second left at the pause must still be there
    // afterwards.
    StepSeconds(3);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.5f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NoClipPlaysNothingButIsRecorded) {
    source->SetClip({});
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(AudioMixer::Entries().size(), 1u);
    EXPECT_EQ(AudioMixer::Entries()[0].clip, "");
}

// A builder sets the clip before the component wakes; the flag decides whether it starts then.
TEST_F(AudioSourceTest, PlayOnAwakeStartsTheBuiltClipWhenTheComponentWakes) {
    for (const bool playOnAwake : {true, false}) {
        AudioSource* built = nullptr;
        {
            // The component wakes when this scope closes, after the clip and the flag are set.
            Lifecycle::BuildScope scope;
            built = GameObject::Create("Built")->AddComponent<AudioSource>();
            built->SetClip(kClip);
            built->SetPlayOnAwake(playOnAwake);
        }
        EXPECT_EQ(built->IsPlaying(), playOnAwake);
    }
}

TEST_F(AudioSourceTest, VolumeIsClampedAndNotFiniteIsSilence) {
    for (const auto& [given, kept] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f},
                                      {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        source->SetVolume(given);
        EXPECT_EQ(source->Volume(), kept) << given;
    }
}

// The recording names the frame, the source on its object, the clip and how it was heard.
TEST_F(AudioSourceTest, TheMixerRecordsEveryStartWithItsSettings) {
    auto* second = object->AddComponent<AudioSource>();
    StepFrames(2);
    source->SetVolume(0.5f);
    source->Play();
    second->SetMute(true);
    // Stopped between the starts, so the first line lacks "output off" and the later two have it.
    AudioOutput::Stop();
    // The source's volume 1 times 0.5 is recorded as 0.5; the source's own volume stays 1, as its
    // next entry shows.
    second->PlayOnce({"Pop", 0.1f}, 0.5f);
    second->SetClip(kClip);
    second->PlayAfter(0.25f);

    std::ostringstream out;
    AudioMixer::WriteRecording(out);
    EXPECT_EQ(out.str(),
              "frame 2 Speaker#0 Chime volume 0.5\n"
              "frame 2 Speaker#1 Pop volume 0.5 muted one-shot output off\n"
              "frame 2 Speaker#1 Chime volume 1 muted delay 0.25 output off\n");

    // Switching off keeps the three entries and adds no fourth.
    AudioMixer::SetRecording(false);
    source->Play();
    EXPECT_EQ(AudioMixer::Entries().size(), 3u);
}

}  // namespace Engine
