/*
 * These tests check the start values of the debug options, their change events and their reset.
 * The fixture resets the shared instance around each test and records the property names that its
 * listener receives.
 */
#include "core/debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"

namespace GameSystem {

namespace {

class DebugOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come before the listener is added, because it drops listeners.
        Engine::Resettables::ResetAll();
        DebugOptions::Current().DebugOptionsPropertyChanged.Add(
            this, "record", [this](DebugOptions& sender, std::string_view name) {
                EXPECT_EQ(&sender, &DebugOptions::Current());
                changed.emplace_back(name);
            });
    }
    // The listener captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Engine::Resettables::ResetAll(); }

    std::vector<std::string> changed;
};

}  // namespace

TEST_F(DebugOptionsTest, StartsWithTheGameplayDefaults) {
    const DebugOptions& options = DebugOptions::Current();
    EXPECT_EQ(options.RocketVFXType(), 0);
    EXPECT_TRUE(options.PlaySideRockets());
    EXPECT_EQ(options.SideRocketType(), SideRocketType::Star);
    EXPECT_EQ(static_cast<int>(SideRocketType::Puf), 0);
    EXPECT_EQ(static_cast<int>(SideRocketType::Star), 1);
}

TEST_F(DebugOptionsTest, AChangeRaisesItsPropertyNameOnceAndTheSameValueRaisesNothing) {
    DebugOptions& options = DebugOptions::Current();
    // Each row sets a value other than the start value (2 for 0, false for true, Puf for Star);
    // otherwise the first call would raise nothing.
    const struct {
        std::function<void()> set;
        std::function<bool()> holds;
        std::string name;
    } rows[] = {
        {[&] { options.SetRocketVFXType(2); }, [&] { return options.RocketVFXType() == 2; }, "RocketVFXType"},
        {[&] { options.SetPlaySideRockets(false); }, [&] { return !options.PlaySideRockets(); },
         "PlaySideRockets"},
        {[&] { options.SetSideRocketType(SideRocketType::Puf); },
         [&] { return options.SideRocketType() == SideRocketType::Puf; }, "SideRocketType"},
    };
    for (const auto& row : rows) {
        changed.clear();
        row.set();
        // The second call repeats the value, so exactly one recorded name is expected for the
        // pair.
        row.set();
        EXPECT_TRUE(row.holds()) << row.name;
        EXPECT_EQ(changed, std::vector<std::string>{row.name});
    }
}

TEST_F(DebugOptionsTest, TheResetPutsBackTheStartValuesAndDropsTheListeners) {
    DebugOptions& options = DebugOptions::Current();
    options.SetRocketVFXType(3);
    options.SetPlaySideRockets(false);
    options.SetSideRocketType(SideRocketType::Puf);
    Engine::Resettables::ResetAll();
    // The three setters above were recorded while the listener was attached, so their names are
    // removed before the final check.
    changed.clear();

    EXPECT_EQ(options.RocketVFXType(), 0);
    EXPECT_TRUE(options.PlaySideRockets());
    EXPECT_EQ(options.SideRocketType(), SideRocketType::Star);
    // Going from 0 to 1 is a real change, so an empty list proves that the listener is gone.
    options.SetRocketVFXType(1);
    EXPECT_TRUE(changed.empty());
}

}  // namespace GameSystem
