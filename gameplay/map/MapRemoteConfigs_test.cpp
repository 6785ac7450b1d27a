/*
 * Boots the SDK against a simulated remote source, a JSON file in the test's data directory, and
 * reads the settings back through their typed fields. The file mixes values that parse with values
 * that don't, so one boot covers both the override and the fallback.
 */
#include <gtest/gtest.h>

#include "composition/save/GameSaveClasses.h"
#include "engine/io/FileSystem.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace {

using GameSystem::RevovaZevuvi::ComboSystem::ComboRemoteConfig;
using GameSystem::RevovaZevuvi::FinderSystem::FinderRemoteConfig;
using GameSystem::RevovaZevuvi::RocketSystem::RocketRemoteConfig;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

// The finder, rocket and combo keys the map reads, as the game registers them.
class MapRemoteConfigsTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {};

TEST_F(MapRemoteConfigsTest, TheFinderRocketAndComboKeysTakeRemoteValuesAndKeepDefaultsForBadOnes) {
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(DataDir() / "values.json", R"({
        "FinderItemCount": "2", "ItemsRemainingForFinderActivation": "four", "FinderAvailable": "false",
        "RocketFireCount": "5", "RocketAvailable": "perhaps", "ComboRocketCount": "2", "ComboRocketAvailable": "true"})"));
    // Set before Boot, so that the fetch awaited below reads this file.
    Settings()->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
    GameSystem::SaveSystem::RegisterGameSaveClasses();
    Boot();
    // Bounded at 30 steps: a fetch that never finishes fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 30 && !DaduzidozURE::RemoteConfig()->IsRemoteFetched(); ++i) Step();
    ASSERT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());

    // The file holds strings, converted to each field's type. RocketFireCount's "5" lies within
    // its range of 1 to 100 and differs from its default of 3, so a 5 here proves the override.
    EXPECT_EQ(FinderRemoteConfig::FinderItemCount.Get(), 2);
    EXPECT_FALSE(FinderRemoteConfig::FinderAvailable.Get());
    EXPECT_EQ(RocketRemoteConfig::RocketFireCount.Get(), 5);
    EXPECT_EQ(ComboRemoteConfig::ComboRocketCount.Get(), 2);
    EXPECT_TRUE(ComboRemoteConfig::ComboRocketAvailable.Get());

    // "four" is no integer and "perhaps" no boolean, so both fields keep their defaults, 5 and
    // true.
    EXPECT_EQ(FinderRemoteConfig::ItemsRemainingForFinderActivation.Get(), 5);
    EXPECT_TRUE(RocketRemoteConfig::RocketAvailable.Get());
    EXPECT_NE(FinderRemoteConfig::UnlockConditions(), nullptr) << "the default conditions parse";
}

}  // namespace
