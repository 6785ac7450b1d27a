/*
 * Follows the profile name from its translated default to a stored value. The fixture writes a
 * small term file with English and French into a temporary assets folder, and the test switches
 * the language around SetDefaults to see which names move with it.
 */
#include "core/save/ProfileSaveData.h"

#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"

namespace {

using GameSystem::SaveSystem::ProfileSaveData;

class ProfileSaveDataTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Paths::SetAssetsPath(assets_.Path());
        const auto file = assets_.Path() / "Localization" / "Terms.json";
        // The folder and terms must exist before the first translation, as both expected default
        // names come from this file.
        ASSERT_TRUE(Engine::FileSystem::CreateDirectory(file.parent_path()));
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(file, R"({
            "languages": [{"code": "en", "rightToLeft": false}, {"code": "fr", "rightToLeft": false}],
            "terms": {"ProfileInfo/PlayerName": {"en": "Player", "fr": "Joueur"}}})"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Paths::SetAssetsPath({});
    }

private:
    // A member, so the folder lasts through set-up, test and tear-down.
    Engine::TemporaryFolder assets_{"profile-terms"};
};

TEST_F(ProfileSaveDataTest, TheDefaultNameFollowsTheLanguageUntilSetDefaultsStoresIt) {
    auto& texts = Engine::LocalizationService::Instance();
    ASSERT_TRUE(texts.SetLanguage("en"));
    EXPECT_EQ(ProfileSaveData::GetPlayerName(), "Player");
    ASSERT_TRUE(texts.SetLanguage("fr"));
    EXPECT_EQ(ProfileSaveData::GetPlayerName(), "Joueur");

    // Nothing is stored yet, so this resolves "Joueur" under French and stores it; returning to
    // English then changes nothing.
    ProfileSaveData::SetDefaults();
    ASSERT_TRUE(texts.SetLanguage("en"));
    EXPECT_EQ(ProfileSaveData::PlayerName(), "Joueur");
    EXPECT_EQ(ProfileSaveData::GetPlayerName(), "Joueur");

    ProfileSaveData::SetPlayerName("Ada");
    EXPECT_EQ(ProfileSaveData::GetPlayerName(), "Ada");
}

}  // namespace
