/*
 * Drives the cacher through its public methods against real files in the test's data folder, then
 * checks the list, the log and the deciphered contents on disk. The clock is a fake one that moves
 * only when a test advances it, so file names can be predicted and several files begin in the same
 * second. Restarts are played by building a second cacher on the same folder, and earlier runs by
 * writing files before the cacher is made.
 */
#include "analytics/caching/FileSystemEventCacher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/Hash.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "analytics/logging/PondmetricsLogs.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::Pondmetrics::Caching {
namespace {

using DaduzidozURE::Core::Utilities::SecurityUtils;

constexpr const char* kPassPhrase = "cache-pass-17char";

class FileSystemEventCacherTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Several tests look for warnings in the log, so the level must let them through.
        PondmetricsLogs::SetLogLevel(PondmetricsLogs::LogLevel::Warning, true);
    }

    // Two levels deep, because rejected batches go to a sibling of this folder, which must still
    // lie inside the data folder.
    std::filesystem::path Root() const { return DataDir() / "PondmetricsCache" / "Events"; }

    // The default cap of 8 MiB is far above what these small events fill, so files are dropped
    // only in the test that passes its own cap.
    std::unique_ptr<FileSystemEventCacher> Make(uint64_t maxBytes = 8u << 20) const {
        return std::make_unique<FileSystemEventCacher>(Root(), kPassPhrase, maxBytes);
    }
    static Engine::Json Event(int n) { return Engine::Json{{"event_uuid", "id-" + std::to_string(n)}, {"n", n}}; }

    // The deciphered non-empty lines of a file.
    static std::vector<std::string> Plain(const std::filesystem::path& path) {
        std::vector<std::string> lines;
        const std::string text = Engine::FileSystem::ReadAllText(path).Value();
        size_t start = 0;
        // Text after the last newline is not returned, so a line missing its ending shows up as a
        // missing entry; a line that does not decipher becomes "?".
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            if (end > start) lines.push_back(SecurityUtils::Decrypt(text.substr(start, end - start), kPassPhrase).value_or("?"));
        return lines;
    }
    // The n values in batch order, so a comparison checks both which events came back and their
    // sequence.
    static std::vector<int> Numbers(const FileSystemCachedData& batch) {
        std::vector<int> numbers;
        for (const auto& event : batch.Events) numbers.push_back(event["n"].get<int>());
        return numbers;
    }
};

TEST_F(FileSystemEventCacherTest, ElevenEventsFillAFileAndTheTwelfthBeginsOneWithAUniqueName) {
    auto cacher = Make();
    // The default limit is 10 and a file closes once its count exceeds that, so events 1 to 11
    // share the first file and 12 opens the second.
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(cacher->CacheEvent(Event(i)));
    const auto files = cacher->CachedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "events_1709640000.dat");
    // The clock has not moved, so the second file gets the index 1 instead of a new second.
    EXPECT_EQ(files[1].filename(), "events_1709640000_1.dat");
    EXPECT_EQ(Plain(files[0]).size(), 11u);
    EXPECT_EQ(Plain(files[1]), std::vector<std::string>{R"({"event_uuid":"id-12","n":12})"});
    EXPECT_EQ(Engine::FileSystem::ReadAllBytes(files[0]).Value()[0], 0xEF);  // begun with the byte-order mark
}

// Checks the stored format against the openssl command, independently of the code that also does
// the reading.
TEST_F(FileSystemEventCacherTest, ALineDeciphersWithTheStandardToolAndThePassPhraseDigest) {
    auto cacher = Make();
    cacher->CacheEvent(Event(7));
    const std::string text = Engine::FileSystem::ReadAllText(cacher->CachedFiles()[0]).Value();
    const std::string line = text.substr(0, text.find('\n'));
    // The MD5 digest gives 32 hex digits, that is 16 bytes, the key length of two-key triple DES.
    const std::string key = Engine::Crypto::Md5Hex(kPassPhrase);
    // The -A option makes openssl take the Base64 as one unbroken line. Base64 has no single
    // quotes, so the line can stand inside them in the shell command.
    const std::string command = "printf '%s' '" + line + "' | openssl enc -d -des-ede -K " + key + " -base64 -A";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string plain;
    char buffer[256];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) plain.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(plain, R"({"event_uuid":"id-7","n":7})");
}

TEST_F(FileSystemEventCacherTest, OldFilesAreReadBackSkippingBlankCorruptAndDotFiles) {
    ASSERT_TRUE(Engine::FileSystem::CreateDirectory(Root()));
    const std::string good = SecurityUtils::Encrypt(R"({"n":1})", kPassPhrase);
    const std::string other = SecurityUtils::Encrypt(R"({"n":2})", kPassPhrase);
    // Four lines: a good one, one that does not decipher, a blank one and another good one. Only
    // the events 1 and 2 should come back.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(Root() / "events_100.dat", good + "\nnot-base64!\n\n" + other + "\n"));
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(Root() / "events_101.dat", "\n\n\n"));
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(Root() / ".events_102.dat.tmp-1-1", good + "\n"));
    auto cacher = Make();
    // Checked before GetEvents, because dot files are already removed while the cacher is being
    // constructed.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "File name can not start with dot(.) -> .events_102.dat.tmp-1-1"));
    EXPECT_FALSE(Engine::FileSystem::Exists(Root() / ".events_102.dat.tmp-1-1"));

    const auto batches = cacher->GetEvents();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].FileInfo.filename(), "events_100.dat");
    EXPECT_EQ(Numbers(batches[0]), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "Error when reading event: "));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "File is empty! Removing file..."));
    EXPECT_FALSE(Engine::FileSystem::Exists(Root() / "events_101.dat"));
}

TEST_F(FileSystemEventCacherTest, APartialFailureKeepsExactlyTheFailedLinesAndABlankLine) {
    auto cacher = Make();
    for (int i = 1; i <= 5; ++i) cacher->CacheEvent(Event(i));
    const auto batches = cacher->GetEvents();
    ASSERT_EQ(batches.size(), 1u);
    // Indexes 1 and 3 are the events 2 and 4; the other three count as delivered and must vanish
    // from the file.
    cacher->OnTrackResult(false, batches[0], std::vector<Engine::Json>{batches[0].Events[1], batches[0].Events[3]});
    const std::string text = Engine::FileSystem::ReadAllText(batches[0].FileInfo).Value();
    ASSERT_GE(text.size(), 2u);
    // One newline ends the last event's line, the other is the blank line the rewrite adds.
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    EXPECT_EQ(Plain(batches[0].FileInfo),
              (std::vector<std::string>{R"({"event_uuid":"id-2","n":2})", R"({"event_uuid":"id-4","n":4})"}));

    auto next = cacher->GetEvents();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Numbers(next[0]), (std::vector<int>{2, 4}));
    // An empty list is not nullopt: the file is rewritten to a lone newline instead of being
    // deleted, and the next pass clears it away.
    cacher->OnTrackResult(false, next[0], std::vector<Engine::Json>{});  // nothing failed after all
    EXPECT_TRUE(cacher->GetEvents().empty());                              // the blank file is removed
    EXPECT_TRUE(cacher->CachedFiles().empty());
}

TEST_F(FileSystemEventCacherTest, EventsCachedDuringAPassGoInTheNextOneEvenInTheSameSecond) {
    auto cacher = Make();
    cacher->CacheEvent(Event(1));
    const auto pass = cacher->GetEvents();
    // GetEvents has already moved on to a new name, so this event lands in another file although
    // the second is the same, and deleting the first batch cannot take it along.
    cacher->CacheEvent(Event(2));  // while the pass is sending
    ASSERT_EQ(pass.size(), 1u);
    cacher->OnTrackResult(true, pass[0], std::nullopt);
    EXPECT_FALSE(Engine::FileSystem::Exists(pass[0].FileInfo));
    const auto next = cacher->GetEvents();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Numbers(next[0]), std::vector<int>{2});
    EXPECT_NE(next[0].FileInfo, pass[0].FileInfo);
}

TEST_F(FileSystemEventCacherTest, ANewRunNeverAppendsToAnEarlierRunsFile) {
    {
        // The inner scope ends the first cacher before the second one starts, as a restart would.
        auto first = Make();
        first->CacheEvent(Event(1));
    }
    auto second = Make();  // the same second on the fake clock
    second->CacheEvent(Event(2));
    const auto files = second->CachedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(Plain(files[0]).size(), 1u);
    // The second cacher found the first name taken on disk and chose the next index, so each file
    // holds one line.
    EXPECT_EQ(Plain(files[1]).size(), 1u);
}

TEST_F(FileSystemEventCacherTest, OfflineTheCacheStaysWithinTheCapPlusOneFileDroppingTheOldest) {
    // Measures a full file of 11 events in a separate folder, so the cap follows the real line
    // length instead of a fixed number.
    const uint64_t oneFile = [&] {
        auto probe = std::make_unique<FileSystemEventCacher>(DataDir() / "probe", kPassPhrase, 1u << 30);
        for (int i = 0; i < 11; ++i) probe->CacheEvent(Event(i));
        return Engine::FileSystem::FileSize(probe->CachedFiles()[0]).Value();
    }();
    const uint64_t cap = oneFile * 3;
    auto cacher = Make(cap);
    // 110 events make ten full files against a cap of about three, so the oldest must be dropped
    // repeatedly.
    for (int i = 0; i < 11 * 10; ++i) {
        cacher->CacheEvent(Event(i));
        // The clock steps after events 0, 7, 14 and so on, while files close after events 10, 21
        // and so on, so one file can span several seconds under a single name.
        if (i % 7 == 0) Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(1));
    }
    uint64_t total = 0;
    const auto listed = Engine::FileSystem::ListFilesByCreationTime(Root());
    for (const auto& entry : listed.Value()) total += entry.size;
    // Sums what is really on disk, not the cacher's own total; one file of slack is allowed
    // because the cap is checked when a file closes, not at each event.
    EXPECT_LE(total, cap + oneFile);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Warning, "dropped 'events_1709640000.dat' with 11 events"));
    const auto batches = cacher->GetEvents();
    ASSERT_FALSE(batches.empty());
    // The loop ends with event 109, so finding it last shows that dropping starts at the old end.
    EXPECT_EQ(batches.back().Events.back()["n"], 109);  // the newest events survive
}

TEST_F(FileSystemEventCacherTest, ARejectedBatchIsSetAsideAndLeavesTheCache) {
    auto cacher = Make();
    cacher->CacheEvent(Event(1));
    const auto batches = cacher->GetEvents();
    cacher->OnRejected(batches[0]);
    EXPECT_TRUE(Engine::FileSystem::FileExists(DataDir() / "PondmetricsCache" / "Rejected" / batches[0].FileInfo.filename()));
    // The batch must be gone from the list as well as from the folder, or it would be sent again.
    EXPECT_TRUE(cacher->GetEvents().empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "The endpoint rejected"));
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Caching
