/*
 * Tests how values from outside reach typed game data. The first test boots the SDK on a simulated
 * remote source and compares the registered config fields with what the source sent, including
 * entries that cannot be used. The second reads a dictionary of texts from settings JSON and
 * writes it out again.
 */
#include "core/tuning/RevovaZevuviRemoteConfig.h"

#include <gtest/gtest.h>

#include "composition/save/GameSaveClasses.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "engine/io/FileSystem.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/tuning/ObjectTypeStringListDictionary.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace {

using GameSystem::Items::PlayerHealthRemoteConfigs;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::ObjectTypeStringListDictionary;
using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::StringArrayContainer;
using GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

class GameRemoteConfigTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {};

TEST_F(GameRemoteConfigTest, RegisteredClassesTakeRemoteValuesAndKeepDefaultsForBadOnes) {
    // Every value arrives as a string, whatever the type of its field. Usable and unusable entries
    // are mixed in one file, which shows that a bad one does not stop the others from being
    // applied.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(DataDir() / "values.json", R"({
        "PanThreshold": "0.25", "RateUsPopUpLevels": "30", "LiveGameplayActive": "false",
        "MistakeCount": "many", "CoinEcoHintCost": "1e12",
        "HintAvailable": "false", "HintHighlightDuration": "soon",
        "MaxPlayerHealth": "7", "IsPlayerHealthActive": "maybe"})"));
    // The source and the registered classes have to be in place before Boot, which starts the SDK
    // on them.
    Settings()->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
    GameSystem::SaveSystem::RegisterGameSaveClasses();
    Boot();
    // The fetch completes over later steps, so the test steps until it is reported, at most 30
    // times; the assertion after the loop stops the test if it never was.
    for (int i = 0; i < 30 && !DaduzidozURE::RemoteConfig()->IsRemoteFetched(); ++i) Step();
    ASSERT_TRUE(DaduzidozURE::RemoteConfig()->IsRemoteFetched());

    EXPECT_FLOAT_EQ(RevovaZevuviRemoteConfig::PanThreshold.Get(), 0.25f);
    EXPECT_EQ(RevovaZevuviRemoteConfig::RateUsPopUpLevels.Get(), "30");
    EXPECT_FALSE(RevovaZevuviRemoteConfig::LiveGameplayActive.Get());
    EXPECT_FALSE(HintRemoteConfig::HintAvailable.Get());
    EXPECT_EQ(PlayerHealthRemoteConfigs::MaxPlayerHealth.Get(), 7);

    // From here on the sent values were unusable, so the fields still hold their defaults: "many"
    // leaves 5, "1e12" leaves 300.
    EXPECT_EQ(RevovaZevuviRemoteConfig::MistakeCount.Get(), 5);
    EXPECT_EQ(RevovaZevuviRemoteConfig::CoinEcoHintCost.Get(), 300);
    EXPECT_FLOAT_EQ(HintRemoteConfig::HintHighlightDuration.Get(), 15.0f);
    EXPECT_FALSE(PlayerHealthRemoteConfigs::IsPlayerHealthActive.Get());
    // Each rejected key must also have left a log line that names it.
    for (const char* key : {"MistakeCount", "CoinEcoHintCost", "HintHighlightDuration", "IsPlayerHealthActive"})
        EXPECT_GE(IndexOf(std::string("Remote config key \"") + key + "\": the value "), 0) << key;
}

TEST_F(GameRemoteConfigTest, ComboTextsPerObjectTypeReadAsTheSettingsStoreThem) {
    // Keys and values are parallel arrays matched by position: key 1 takes the first entry and key
    // 3 the empty object.
    const auto json = Engine::Json::parse(R"({"keyData":[1,3],"valueData":[{"strings":["Nice!","Great!"]},{}]})");
    const auto texts = json.get<ObjectTypeStringListDictionary>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at(ObjectType::Zibbet), (StringArrayContainer{{"Nice!", "Great!"}}));
    EXPECT_TRUE(texts.at(ObjectType::Frog).strings.empty());
    // Writing is not a plain echo: the entry read from {} comes out with an explicit empty
    // "strings" list.
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(texts)),
              R"({"keyData":[1,3],"valueData":[{"strings":["Nice!","Great!"]},{"strings":[]}]})");
}

}  // namespace
