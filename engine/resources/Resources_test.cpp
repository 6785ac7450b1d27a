/*
 * Checks resource loading against real files in a temporary assets folder: typed and text loads,
 * the cache, the error lines, path checks and whole-folder loads. A test writes files through the
 * fixture, loads them by a path without extension, and compares the result and the captured log.
 * Loads, failed ones included, stay cached, so a test that changes a file must clear the cache
 * before it expects the new content.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resettables.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
struct LevelAsset {
    std::string id;
    int targets = 0;
};
// Both members are required: at() throws on a missing key and get_to on a wrong type. The loader
// turns that exception into a "could not be read as" error line and a null result.
void from_json(const nlohmann::json& j, LevelAsset& level) {
    j.at("id").get_to(level.id);
    j.at("targets").get_to(level.targets);
}

// An asset that can convert from JSON and still be refused: a non-empty ContentFault fails the
// load, and its text ends the error line.
struct FaultCheckedAsset {
    int targets = 0;
    std::string ContentFault() const { return targets > 0 ? "" : "it has no targets"; }
};
void from_json(const nlohmann::json& j, FaultCheckedAsset& asset) {
    j.at("targets").get_to(asset.targets);
}
}  // namespace

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is a member, so it already exists when SetUp runs.
        Paths::SetAssetsPath(assets_ / "assets");
        Resettables::ResetAll();
    }
    void TearDown() override {
        // The assets path is static and outlives the fixture, so it must not go on naming this
        // test's folder.
        Paths::SetAssetsPath({});
        Resettables::ResetAll();
    }
    // Creates the parent folders too, so nested paths can be written directly. ASSERT_TRUE returns
    // only from this helper: after a failed write the test is marked failed, but its body carries
    // on.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = assets_ / "assets" / relative;
        ASSERT_TRUE(FileSystem::CreateDirectory(file.parent_path()));
        ASSERT_TRUE(FileSystem::WriteAllText(file, text));
    }

    TemporaryFolder assets_{"assets"};
};

TEST_F(ResourcesTest, TypedLoadsAreSharedUntilTheCacheIsCleared) {
    Write("LevelData/L1_LevelData.json", R"({"id": "L1", "targets": 12})");
    const auto level = Resources::Load<LevelAsset>("LevelData/L1_LevelData");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->id, "L1");
    EXPECT_EQ(level->targets, 12);
    level->targets = 99;  // one shared asset: every holder sees the change
    // The file still says 12, so 99 can only come from the object changed above.
    EXPECT_EQ(Resources::Load<LevelAsset>("LevelData/L1_LevelData")->targets, 99);
    EXPECT_TRUE(Resources::LoadJson("LevelData/L1_LevelData").has_value());
    Resources::ClearCache();
    // The change to 99 was made in memory only, so a fresh read gives 12 again, while `level`
    // still holds the old object.
    EXPECT_EQ(Resources::Load<LevelAsset>("LevelData/L1_LevelData")->targets, 12);
}

TEST_F(ResourcesTest, MissingOrMalformedAssetsGiveAnErrorLineAndNothing) {
    // This text ends after a comma and fails in the parser. The next one is valid JSON, but its id
    // is a number, so it fails later, in from_json.
    Write("Settings/Broken.json", R"({"id": "x", )");
    Write("Settings/WrongShape.json", R"({"id": 5, "targets": 1})");
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case c :
         {Case{"Settings/Nothing", "Resource not found: 'Settings/Nothing'"},
          Case{"Settings/Broken", "Resource 'Settings/Broken' is not valid JSON"},
          Case{"Settings/WrongShape", "could not be read as Engine::(anonymous namespace)::LevelAsset"}}) {
        // A new capture for each case keeps one case's message from satisfying the next.
        LogCapture log;
        EXPECT_EQ(Resources::Load<LevelAsset>(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.message)) << c.path;
    }
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("BotNameDatabase").has_value());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Resource not found: 'BotNameDatabase'"));
}

TEST_F(ResourcesTest, AFailedLoadIsReportedOnceAndNotReadAgainUntilTheCacheIsCleared) {
    struct Case {
        const char* text;  // null: no file
        const char* message;
    };
    // The cases fail at successive stages of a load: finding the file, parsing it, converting it,
    // and checking its content.
    for (const Case c : {Case{nullptr, "Resource not found: 'Settings/Checked'"},
                         Case{R"({"targets": )", "Resource 'Settings/Checked' is not valid JSON"},
                         Case{R"({"targets": "x"})", "'Settings/Checked' could not be read as"},
                         Case{R"({"targets": 0})", "FaultCheckedAsset: it has no targets"}}) {
        SCOPED_TRACE(c.message);
        // All cases use the same path, so without this the asset loaded at the end of one case
        // would answer the next.
        Resources::ClearCache();
        if (c.text) Write("Settings/Checked.json", c.text);
        LogCapture log;
        // Three loads but one error line, counted below: the failure itself is cached and is not
        // logged again.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(Resources::Load<FaultCheckedAsset>("Settings/Checked"), nullptr);
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.message));
        EXPECT_EQ(log.Count(LogChannel::Error), 1u);

        // Mended on disk: the failure stands until the cache is cleared, so the file is not read again.
        Write("Settings/Checked.json", R"({"targets": 4})");
        EXPECT_EQ(Resources::Load<FaultCheckedAsset>("Settings/Checked"), nullptr);
        Resources::ClearCache();
        ASSERT_NE(Resources::Load<FaultCheckedAsset>("Settings/Checked"), nullptr);
        std::filesystem::remove(assets_ / "assets" / "Settings" / "Checked.json");
    }
}

TEST_F(ResourcesTest, OnlySafePathsInsideTheAssetsRootAreAccepted) {
    struct Case {
        std::string_view path;
        bool safe;
    };
    // A dot may stand inside a segment, as in "bg.v2", but "." and ".." segments, empty segments,
    // and a slash at either end are refused. So are "a..b", spaces, backslashes, percent signs and
    // control characters.
    const Case cases[] = {
        {"Settings/GameSettings", true},
        {"LevelData/level_12-b_LevelData", true},
        {"Levels/7/bg.v2", true},
        {"", false},
        {"../secret", false},
        {"LevelData/../../secret", false},
        {"/etc/passwd", false},
        {"Levels//x", false},
        {"Levels/./x", false},
        {"Levels/x/", false},
        {"Level Data", false},
        {"Levels\\x", false},
        {"L%2e%2e", false},
        {"Level\nData", false},
        {"a..b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;

    // A file right beside the assets root exists, but no level id can reach it.
    ASSERT_TRUE(FileSystem::WriteAllText(assets_ / "secret.json", R"({"id": "s", "targets": 1})"));
    LogCapture log;
    EXPECT_EQ(Resources::Load<LevelAsset>("../secret"), nullptr);
    EXPECT_FALSE(Resources::Exists("../secret"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Resource path rejected: '../secret'"));
    log.Clear();
    EXPECT_FALSE(Resources::LoadJson("x\ny").has_value());
    // The newline is logged as the four characters \x0A, so a rejected path cannot break the error
    // line in two.
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Resource path rejected: 'x\\x0Ay'"));
}

TEST_F(ResourcesTest, LoadAllReadsAFolderInPathOrderSkippingWhatDoesNotRead) {
    Write("CollectionData/b.json", R"({"id": "b", "targets": 2})");
    Write("CollectionData/a.json", R"({"id": "a", "targets": 1})");
    Write("CollectionData/sub/c.json", R"({"id": "c", "targets": 3})");
    Write("CollectionData/broken.json", "[");
    Write("CollectionData/notes.txt", "not an asset");
    LogCapture log;
    // Of the five files, broken.json fails to parse and notes.txt is no JSON asset, which leaves
    // three. They come back sorted by path, not in the order written above.
    const auto all = Resources::LoadAll<LevelAsset>("CollectionData");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].asset->id, "a");
    EXPECT_EQ(all[1].asset->id, "b");
    EXPECT_EQ(all[2].asset->id, "c");
    // The name is the last segment only, while the path starts at the assets root; neither has the
    // extension.
    EXPECT_EQ(all[2].name, "c");
    EXPECT_EQ(all[2].path, "CollectionData/sub/c");
    EXPECT_EQ(all[0].asset, Resources::Load<LevelAsset>("CollectionData/a"));  // same cache
    EXPECT_TRUE(log.Contains(LogChannel::Error, "CollectionData/broken"));

    EXPECT_TRUE(Resources::LoadAll<LevelAsset>("NoSuchFolder").empty());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Resource folder not found: 'NoSuchFolder'"));
}

TEST_F(ResourcesTest, TextAssetsDropTheByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark. The two-byte letter after "Zo" must
    // come through unchanged, so only the mark is dropped.
    Write("BotNameDatabase.txt", "\xEF\xBB\xBFZo\xC3\xAB\nMax\n");
    EXPECT_EQ(Resources::LoadText("BotNameDatabase"), "Zo\xC3\xAB\nMax\n");
    // With the file gone, the second load can succeed only from the cache.
    std::filesystem::remove(assets_ / "assets" / "BotNameDatabase.txt");
    EXPECT_EQ(Resources::LoadText("BotNameDatabase"), "Zo\xC3\xAB\nMax\n");  // from the cache
}

}  // namespace Engine
