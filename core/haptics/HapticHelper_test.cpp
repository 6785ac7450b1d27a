/*
 * Checks HapticHelper against the calls that the haptics service records. Each test drives the
 * helper, then compares the kinds of call in order or looks at the last call's values. Where Init
 * or an earlier effect would add noise, the test clears the recorded calls first, so the exact
 * lists hold just the steps under test. Device traits such as the hardware and the API level are
 * set before the helper is used.
 */
#include "core/haptics/HapticHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/save/GlobalSaveData.h"
#include "engine/platform/Platform.h"
#include "engine/services/HapticsService.h"
#include "sdk/core/SdkTestFixture.h"

namespace Common {
namespace {

using Engine::HapticsCall;
using Engine::HapticsCallKind;
using GameSystem::SaveSystem::GlobalSaveData;

class HapticHelperTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    static Engine::HapticsService& Service() { return Engine::HapticsService::Instance(); }
    // Reduces the recorded calls to their kinds, in call order, so one comparison catches a
    // missing, extra or misplaced call.
    static std::vector<HapticsCallKind> Kinds() {
        std::vector<HapticsCallKind> kinds;
        for (const HapticsCall& call : Service().Calls()) kinds.push_back(call.kind);
        return kinds;
    }
    // Needs at least one recorded call, since back() on an empty vector is undefined.
    static const HapticsCall& LastCall() { return Service().Calls().back(); }
};

TEST_F(HapticHelperTest, TheFirstSessionTakesTheDeviceSupportLaterSessionsKeepTheChoice) {
    // Without the hardware, Init in the first session must store false as the choice and switch
    // the controller off.
    Engine::Platform::Device().hapticsHardware = false;
    Boot();
    ASSERT_TRUE(Kelmwick::DaduzidozURE::Core::DaduzidozURE::IsFirstSession());
    HapticHelper::Init();
    EXPECT_FALSE(GlobalSaveData::IsHapticEnabled);
    EXPECT_FALSE(Service().IsControllerEnabled());

    Restart();
    Boot();
    ASSERT_FALSE(Kelmwick::DaduzidozURE::Core::DaduzidozURE::IsFirstSession());
    // Set after Boot and before Init, so Init finds a stored choice that differs from the device's
    // support. Were the support copied again, the value would turn true.
    GlobalSaveData::IsHapticEnabled = false;  // the player's choice, on a device that supports haptics
    HapticHelper::Init();
    EXPECT_FALSE(GlobalSaveData::IsHapticEnabled);
    // The exact list also shows that no call from before the restart is left in it.
    EXPECT_EQ(Kinds(), (std::vector<HapticsCallKind>{HapticsCallKind::InitializeController,
                                                     HapticsCallKind::InitializeRuntime,
                                                     HapticsCallKind::SetControllerEnabled}));
    EXPECT_FALSE(LastCall().enabled);
}

TEST_F(HapticHelperTest, InitOnASupportedDeviceLetsEffectsVibrate) {
    HapticHelper::Init();
    HapticHelper::Play(HapticType::SoftImpact);
    EXPECT_EQ(LastCall().kind, HapticsCallKind::PlayPreset);
    // SoftImpact has the value 8, and the helper passes that number on as the preset.
    EXPECT_EQ(LastCall().preset, 8);
    EXPECT_TRUE(LastCall().effective);
    EXPECT_TRUE(Service().IsPlaying());
}

TEST_F(HapticHelperTest, TheStatusIsSavedAndSwitchesTheController) {
    HapticHelper::Init();
    HapticHelper::SetHapticStatus(false);
    EXPECT_FALSE(GlobalSaveData::IsHapticEnabled);
    EXPECT_FALSE(HapticHelper::IsEnabled());
    EXPECT_FALSE(Service().IsControllerEnabled());
    HapticHelper::SetHapticStatus(true);
    EXPECT_TRUE(GlobalSaveData::IsHapticEnabled);
    EXPECT_TRUE(Service().IsControllerEnabled());
}

TEST_F(HapticHelperTest, SwitchedOffNothingPlaysButARunningEffectStillStops) {
    HapticHelper::Init();
    HapticHelper::Play(0.5f, 0.5f, 2.0f);
    // Written straight to the save data instead of through SetHapticStatus, so the controller
    // stays on and the two-second effect keeps running for Stop to end.
    GlobalSaveData::IsHapticEnabled = false;
    Service().ClearCalls();

    HapticHelper::Play(HapticType::Success);
    HapticHelper::Play(Engine::HapticClip{"wheel", 0.5f});
    HapticHelper::Play(0.4f, 0.2f);
    HapticHelper::Play(0.4f, 0.2f, 1.0f);
    // All four overloads return before BindHaptics, so not even a runtime start is recorded.
    EXPECT_TRUE(Service().Calls().empty());
    ASSERT_TRUE(Service().IsPlaying());
    HapticHelper::Stop();
    EXPECT_FALSE(Service().IsPlaying());
    EXPECT_EQ(Kinds(), std::vector<HapticsCallKind>{HapticsCallKind::Stop});
    HapticHelper::Stop();  // nothing playing: no call
    EXPECT_EQ(Service().Calls().size(), 1u);
}

TEST_F(HapticHelperTest, IntensityIsPlayedAtItsSquareRoot) {
    HapticHelper::Init();
    HapticHelper::Play(0.25f, 0.3f);
    EXPECT_EQ(LastCall().kind, HapticsCallKind::PlayEmphasis);
    // The square root of 0.25 is 0.5; the sharpness arrives unchanged as the frequency.
    EXPECT_FLOAT_EQ(LastCall().amplitude, 0.5f);
    EXPECT_FLOAT_EQ(LastCall().frequency, 0.3f);
    HapticHelper::Play(0.25f, 0.3f, 1.5f);
    EXPECT_EQ(LastCall().kind, HapticsCallKind::PlayConstant);
    EXPECT_FLOAT_EQ(LastCall().amplitude, 0.5f);
    EXPECT_FLOAT_EQ(LastCall().durationSeconds, 1.5f);
}

TEST_F(HapticHelperTest, ReleaseTwiceReleasesOnceAndTheNextEffectBindsAgain) {
    HapticHelper::Init();
    Service().ClearCalls();
    HapticHelper::ReleaseHaptics();
    // The first release cleared the bound flag, so this one returns before reaching the service.
    HapticHelper::ReleaseHaptics();
    EXPECT_EQ(Kinds(), std::vector<HapticsCallKind>{HapticsCallKind::ReleaseRuntime});

    HapticHelper::Play(0.4f, 0.2f);  // the emphasis does not bind: nothing vibrates
    EXPECT_FALSE(LastCall().effective);
    HapticHelper::Play(HapticType::LightImpact);
    EXPECT_EQ(Kinds(), (std::vector<HapticsCallKind>{
                           HapticsCallKind::ReleaseRuntime, HapticsCallKind::PlayEmphasis,
                           HapticsCallKind::InitializeRuntime, HapticsCallKind::PlayPreset}));
    EXPECT_TRUE(LastCall().effective);
    HapticHelper::BindHaptics();  // already bound
    // Still the four calls listed above: the preset had already bound the runtime, so the explicit
    // bind adds none.
    EXPECT_EQ(Service().Calls().size(), 4u);
}

TEST_F(HapticHelperTest, AnUnsupportedPlatformVersionNeverBindsOrReleases) {
    // Init is left out because it starts the runtime without asking for the version; the three
    // calls below all depend on that check.
    Engine::Platform::Device().apiLevel = 21;
    HapticHelper::ReleaseHaptics();
    HapticHelper::Play(HapticType::None);
    HapticHelper::BindHaptics();
    EXPECT_TRUE(Service().Calls().empty());
}

}  // namespace
}  // namespace Common
