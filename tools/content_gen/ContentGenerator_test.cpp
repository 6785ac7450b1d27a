/*
 * Checks the content generator against the committed files and against the game code that reads
 * them. One test regenerates everything into a temporary folder and compares bytes, two load the
 * committed settings and terms through the game's own classes, and the last makes a write fail on
 * purpose. The reading tests also require a log free of errors, so a loader that falls back after
 * a complaint does not pass.
 */
#include "tools/content_gen/ContentGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/json/JsonParse.h"
#include "engine/services/LocalizationService.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/settings/RevovaZevuviGameSettings.h"
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"
#include "gameplay/settings/RevovaZevuviVisualSettings.h"
#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

namespace {

// A file that cannot be read yields its error as text, so the comparison fails and shows the
// reason in its output.
std::string CommittedText(const std::filesystem::path& file) {
    auto text = Engine::FileSystem::ReadAllBytes(file);
    return text ? std::string(text.Value().begin(), text.Value().end()) : "<missing: " + text.Error() + ">";
}

}  // namespace

class ContentGeneratorTest : public Engine::Testing::EngineTest {};

TEST_F(ContentGeneratorTest, RegeneratedAssetsAndSourcesEqualTheCommittedBytes) {
    // A failed ASSERT returns from this lambda only, so the sources are still compared when the
    // assets stop early.
    const auto compare = [](const std::vector<GeneratedFile>& files,
                            const std::filesystem::path& committedRoot) {
        // Each call gets its own folder, which keeps assets and sources apart.
        const Engine::TemporaryFolder output("content");
        ASSERT_TRUE(WriteContent(files, output.Path()));
        for (const GeneratedFile& file : files) {
            SCOPED_TRACE(file.path + " differs from the committed file: run scripts/generate-content.sh");
            const auto written = Engine::FileSystem::ReadAllBytes(output / file.path);
            ASSERT_TRUE(written) << written.Error();
            EXPECT_EQ(std::string(written.Value().begin(), written.Value().end()),
                      CommittedText(committedRoot / file.path));
        }
    };
    compare(GenerateContent(), Engine::Paths::AssetsPath());
    // The repository root holds the assets folder.
    compare(GenerateSources(), Engine::Paths::AssetsPath().parent_path());
}

// Reading each committed settings asset and writing it again gives the same document: every member the
// generator writes is one the game reads, under the same name.
TEST_F(ContentGeneratorTest, TheGameReadsBackEveryMemberOfTheCommittedSettings) {
    using namespace GameSystem::RevovaZevuvi::Settings;
    // ResourcePath has no extension, so it is added here to reach the file on disk.
    const auto document = [](std::string_view resourcePath) {
        return Engine::ParseJson(
            CommittedText(Engine::Paths::AssetsPath() / (std::string(resourcePath) + ".json")));
    };
    // Both sides are compared as parsed documents, so this test concerns members and values; the
    // exact text is covered by the byte comparison above.
    EXPECT_EQ(Engine::Json(*RevovaZevuviGameSettings::Load()), document(RevovaZevuviGameSettings::ResourcePath));
    EXPECT_EQ(Engine::Json(*RevovaZevuviTutorialSettings::Load()),
              document(RevovaZevuviTutorialSettings::ResourcePath));
    EXPECT_EQ(Engine::Json(*RevovaZevuviVisualSettings::Load()),
              document(RevovaZevuviVisualSettings::ResourcePath));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(ContentGeneratorTest, TheLocalizationServiceReadsEveryCommittedTerm) {
    auto& localization = Engine::LocalizationService::Instance();
    // The choice of expected text below treats any code other than "en" and "fr" as Arabic, so a
    // fourth language has to be added there as well as to this count.
    ASSERT_EQ(localization.Languages().size(), 3u);
    for (const auto& [code, name, rightToLeft] : localization.Languages()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(localization.SetLanguage(code));
        EXPECT_EQ(localization.IsRightToLeft(), code == "ar");
        // Naming a data member of the returned object keeps that whole object alive for the loop;
        // going through a function that returns a reference into it would not, before C++23.
        for (const auto& [term, texts] : BuildTerms().terms)
            EXPECT_EQ(localization.TryGetTranslation(term, false),
                      code == "en" ? texts.en : code == "fr" ? texts.fr : texts.ar)
                << term;
    }
    // The sum is zero only when both counts are, so a single warning fails the test too.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error) + log.Count(Engine::LogChannel::Warning), 0u);
}

TEST_F(ContentGeneratorTest, WritingIntoAFolderThatCannotBeMadeFailsWithAnErrorLine) {
    const Engine::TemporaryFolder output("content");
    // A plain file takes the name of the folder that "Settings/GameSettings.json" needs, so that
    // folder cannot be created, while "Localization" stays free.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(output / "Settings", "a file where the folder goes"));
    EXPECT_FALSE(WriteContent(GenerateContent(), output.Path()));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Settings/GameSettings.json"));
    // The other files are still written.
    EXPECT_TRUE(Engine::FileSystem::FileExists(output / "Localization/Terms.json"));
}

}  // namespace ContentGen
