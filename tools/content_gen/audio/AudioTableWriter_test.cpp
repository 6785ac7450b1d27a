/*
 * Checks the committed audio table from the reading side. The test loads it through the game's
 * loader, parses the same file directly and compares the two as JSON, then walks the enum to check
 * each member's clip and volume. The table comes from the assets folder, not from BuildAudioTable,
 * so a change to the builder shows up here once the asset is written again.
 */
#include "tools/content_gen/audio/AudioTableWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/testing/EngineTest.h"

namespace ContentGen {

class AudioTableWriterTest : public Engine::Testing::EngineTest {};

// The game reads every member of the committed table back, and every sound has a clip that plays for
// some time; None has none.
TEST_F(AudioTableWriterTest, TheCommittedTableHoldsASoundForEveryMember) {
    const auto table = Audio::AudioTable::Load();
    const auto committed = Engine::FileSystem::ReadAllBytes(Engine::Paths::AssetsPath() / "Settings/AudioTable.json");
    ASSERT_TRUE(committed) << committed.Error();
    EXPECT_EQ(Engine::Json(*table),
              Engine::ParseJson(std::string(committed.Value().begin(), committed.Value().end())));

    // Together with at() finding each member below, equal sizes leave no room for an entry outside
    // the enum.
    ASSERT_EQ(table->AudioDict().size(), Engine::EnumMembers<Audio::AudioEnum>().size());
    for (const auto& member : Engine::EnumMembers<Audio::AudioEnum>()) {
        SCOPED_TRACE(member.name);
        const Audio::AudioData& data = table->AudioDict().at(member.value);
        EXPECT_EQ(data.Clip().IsEmpty(), member.value == Audio::AudioEnum::None);
        if (!data.Clip().IsEmpty()) {
            EXPECT_GT(data.Clip().length, 0.0f);
        }
        EXPECT_GT(data.Volume(), 0.0f);
        EXPECT_LE(data.Volume(), 1.0f);
    }
    EXPECT_FALSE(table->CoinSounds().empty());
    EXPECT_GT(table->MenuMusic().length, 0.0f);
    EXPECT_GT(table->InGameMusic().length, 0.0f);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace ContentGen
