/*
 * Drives the shared haptics service and reads the outcome back from its record of calls. The tests
 * cover device support, the conditions for vibrating, the timing of effects, the recorded
 * parameters, the reset and the cap on the record. Where a test needs a working device it calls
 * Ready, which initialises controller and runtime and then clears the record, so that the calls
 * checked are the test's own.
 */
#include "engine/services/HapticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class HapticsServiceTest : public Testing::EngineTest {
protected:
    // A supported device with everything switched on.
    void Ready() {
        service.InitializeController();
        service.InitializeRuntime();
        service.ClearCalls();
    }
    // Needs at least one recorded call, since back() on an empty vector is undefined; right after
    // Ready the record is empty.
    bool LastEffective() const { return service.Calls().back().effective; }

    HapticsService& service = HapticsService::Instance();
};

}  // namespace

TEST_F(HapticsServiceTest, SupportFollowsTheDevice) {
    struct Case {
        RuntimePlatform platform;
        int apiLevel;
        std::string operatingSystem;
        bool hardware;
        bool versionSupported;
        bool supported;
    };
    // API levels 26 and 25 sit on either side of the Android minimum, as 13.0 and 12.4 do for iOS.
    // A text without digits gives version 0, which is too old. Missing hardware changes only the
    // last column.
    const std::vector<Case> cases = {
        {RuntimePlatform::Android, 33, "Android OS 13 / API-33", true, true, true},
        {RuntimePlatform::Android, 26, "Android OS 8 / API-26", true, true, true},
        {RuntimePlatform::Android, 25, "Android OS 7.1 / API-25", true, false, false},
        {RuntimePlatform::Android, 33, "Android OS 13 / API-33", false, true, false},
        {RuntimePlatform::IPhone, 0, "iOS 13.0", true, true, true},
        {RuntimePlatform::IPhone, 0, "iOS 12.4", true, false, false},
        {RuntimePlatform::IPhone, 0, "iOS", true, false, false},
    };
    for (const Case& c : cases) {
        DeviceFacts& device = Platform::Device();
        device.platform = c.platform;
        device.apiLevel = c.apiLevel;
        device.operatingSystem = c.operatingSystem;
        device.hapticsHardware = c.hardware;
        EXPECT_EQ(service.IsVersionSupported(), c.versionSupported) << c.operatingSystem;
        EXPECT_EQ(service.IsSupported(), c.supported) << c.operatingSystem << " hardware " << c.hardware;
    }
}

TEST_F(HapticsServiceTest, EffectsVibrateOnlyWithControllerOnAndRuntimeBound) {
    service.PlayPreset(4);
    EXPECT_FALSE(LastEffective());  // nothing initialised

    Ready();
    service.PlayPreset(4);
    EXPECT_TRUE(LastEffective());

    service.SetControllerEnabled(false);
    EXPECT_FALSE(service.IsPlaying());  // switching off stops it
    service.PlayEmphasis(0.5f, 0.2f);
    EXPECT_FALSE(LastEffective());
    // Back on, so that the refusal of the constant effect below can only come from the released
    // runtime.
    service.SetControllerEnabled(true);

    service.ReleaseRuntime();
    EXPECT_TRUE(LastEffective());
    service.ReleaseRuntime();
    EXPECT_FALSE(LastEffective());  // a second release is a no-op
    EXPECT_FALSE(service.IsRuntimeInitialized());
    service.PlayConstant(1, 1, 1);
    EXPECT_FALSE(LastEffective());

    // The controller kept its state through the release, so the runtime alone brings effects back.
    service.InitializeRuntime();
    service.PlayConstant(1, 1, 1);
    EXPECT_TRUE(LastEffective());

    // Support is checked again for each effect, so losing the hardware counts even with everything
    // still initialised.
    Platform::Device().hapticsHardware = false;
    service.PlayClip({"tap", 0.2f});
    EXPECT_FALSE(LastEffective());
}

TEST_F(HapticsServiceTest, AnEffectPlaysForItsDurationUntilStopped) {
    Ready();
    // Half a second long: still running after 0.25 seconds, over after 0.55.
    service.PlayConstant(0.5f, 0.5f, 0.5f);
    StepSeconds(0.25f);
    EXPECT_TRUE(service.IsPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(service.IsPlaying());
    service.Stop();
    EXPECT_FALSE(LastEffective());  // nothing to stop

    service.PlayClip({"long", 2.0f});
    service.PlayPreset(0);  // replaces the clip: a short selection tick
    // 0.1 seconds is past the tick's 0.03 but far short of the clip's 2, so a leftover clip
    // deadline would show.
    StepSeconds(0.1f);
    EXPECT_FALSE(service.IsPlaying());

    service.PlayClip({"long", 2.0f});
    service.Stop();
    EXPECT_TRUE(LastEffective());
    EXPECT_FALSE(service.IsPlaying());
}

TEST_F(HapticsServiceTest, RecordsEveryCallWithItsParametersAndRefusesBadOnes) {
    Ready();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    service.SetControllerEnabled(true);
    service.PlayPreset(8);
    service.PlayPreset(-1);
    service.PlayPreset(9);
    service.PlayClip({"thud", 0.3f});
    service.PlayClip({"empty", 0});
    service.PlayEmphasis(1.5f, nan);
    service.PlayConstant(0.5f, -1, 0.75f);
    service.PlayConstant(0.5f, 0.5f, nan);

    auto call = [](HapticsCallKind kind, bool effective) {
        HapticsCall c;
        c.kind = kind;
        c.effective = effective;
        return c;
    };
    std::vector<HapticsCall> expected;
    // The controller is on already, so switching it on changes nothing and is not effective.
    expected.push_back(call(HapticsCallKind::SetControllerEnabled, false));
    expected.back().enabled = true;
    for (int preset : {8, -1, 9}) {
        expected.push_back(call(HapticsCallKind::PlayPreset, preset == 8));
        expected.back().preset = preset;
    }
    expected.push_back(call(HapticsCallKind::PlayClip, true));
    expected.back().clip = "thud";
    expected.back().durationSeconds = 0.3f;
    expected.push_back(call(HapticsCallKind::PlayClip, false));
    expected.back().clip = "empty";
    // The amplitude of 1.5 is clamped to 1 and the NaN frequency becomes 0, the default; the
    // constant effect's frequency of -1 also ends at 0.
    expected.push_back(call(HapticsCallKind::PlayEmphasis, true));
    expected.back().amplitude = 1;
    expected.push_back(call(HapticsCallKind::PlayConstant, true));
    expected.back().amplitude = 0.5f;
    expected.back().durationSeconds = 0.75f;

    const std::vector<HapticsCall>& calls = service.Calls();
    // The extra call is the constant effect with a NaN duration. NaN never equals itself, so
    // comparing whole records would fail, and its kind and effect are checked separately below.
    ASSERT_EQ(calls.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i], expected[i]) << i;
    EXPECT_EQ(calls.back().kind, HapticsCallKind::PlayConstant);
    EXPECT_FALSE(calls.back().effective);
    // Presets -1 and 9, the clip of zero length and the NaN duration log one error each; the
    // clamped amplitudes and frequencies log none.
    EXPECT_EQ(log.Count(LogChannel::Error), 4u);
}

TEST_F(HapticsServiceTest, ResetGivesAFreshDevice) {
    Ready();
    service.SetControllerEnabled(false);
    service.PlayPreset(1);
    Resettables::ResetAll();
    EXPECT_TRUE(service.Calls().empty());
    EXPECT_FALSE(service.IsControllerInitialized());
    EXPECT_TRUE(service.IsControllerEnabled());
    EXPECT_FALSE(service.IsRuntimeInitialized());
    EXPECT_FALSE(service.IsPlaying());
}

TEST_F(HapticsServiceTest, ALongRunKeepsOnlyTheLastCalls) {
    Ready();
    // This makes 1024 calls a loop, four times the cap, so the record is full long before its
    // capacity is read.
    const int calls = static_cast<int>(HapticsService::kRecordedCalls) * 4;
    for (int i = 0; i < calls; ++i) service.PlayClip({"clip " + std::to_string(i), 0.1f});
    const size_t capacity = service.Calls().capacity();
    for (int i = 0; i < calls; ++i) service.PlayClip({"clip " + std::to_string(calls + i), 0.1f});

    ASSERT_EQ(service.Calls().size(), HapticsService::kRecordedCalls);
    EXPECT_EQ(service.Calls().capacity(), capacity);
    // With 2048 calls in all and 256 kept, the oldest one left is clip 1792 and the newest is
    // 2047.
    EXPECT_EQ(service.Calls().front().clip,
              "clip " + std::to_string(2 * calls - static_cast<int>(HapticsService::kRecordedCalls)));
    EXPECT_EQ(service.Calls().back().clip, "clip " + std::to_string(2 * calls - 1));
}

}  // namespace Engine
