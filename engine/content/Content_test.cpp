/*
 * Runs the content system against small packs written for the tests. A test starts a load through
 * a reference, steps time past the latency, and then checks the result, the failure or the number
 * of live loads. The cases cover success, each kind of failure, sharing and release, listeners,
 * initialisation and reset.
 */
#include "engine/content/Content.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentLoad.h"
#include "engine/core/Resettables.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {
namespace {

// Provides a pack with one good asset and one whose sprites are a number, and a pack that is valid
// JSON but an array.
class ContentTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(assets.Write("AddressableContent/Levels.json", R"({"assets": {
            "B4-5": {"sprites": [{"name": "B4-5_Background", "rect": {"width": 200, "height": 100}}]},
            "Broken": {"sprites": 3}}})"));
        ASSERT_TRUE(assets.Write("AddressableContent/Empty.json", R"([1, 2])"));
    }

    Testing::TemporaryAssets assets;
};

TEST_F(ContentTest, LoadSucceedsAfterTheLatencyWithTheSpriteForm) {
    Content::SetLatencyMs(500);
    AssetReference reference("Levels/B4-5");
    const auto load = reference.Load<SpriteDatabase>();
    EXPECT_TRUE(reference.HasLoad());
    EXPECT_EQ(reference.CurrentLoad(), load);

    // 0.4 s is short of the 0.5 s latency; the next step brings it to 0.6 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(load->IsDone());
    // Asking with the right type before the end gives null; only a wrong type throws, as the last
    // check shows.
    EXPECT_EQ(load->Result<SpriteDatabase>(), nullptr);
    StepSeconds(0.2f);
    ASSERT_TRUE(load->IsDone());
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(load->Failure(), ContentFailure::None);
    const Sprite* background = load->Result<SpriteDatabase>()->Find("B4-5_Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->rect.width, 200.0f);
    EXPECT_THROW(load->Result<Sprite>(), std::logic_error);
}

TEST_F(ContentTest, FailedLoadsSayWhetherTheNetworkOrTheContentFailedAndWhy) {
    // The text stops inside an array, so parsing fails; the next pack parses but has no "assets"
    // member.
    ASSERT_TRUE(assets.Write("AddressableContent/Truncated.json", R"({"assets": {"B4-5": {"sprites": [)"));
    ASSERT_TRUE(assets.Write("AddressableContent/Bare.json", "{}"));
    struct Case {
        std::string key;
        bool offline;
        ContentFailure failure;
        std::string reason;
    };
    // The offline case uses a good key, so only the network can fail it. Reasons are matched as
    // parts of the text, since a conversion failure goes on with the converter's own message.
    const std::vector<Case> cases = {
        {"Levels/B4-5", true, ContentFailure::NoConnection,
         "'Levels/B4-5' could not be loaded: no connection"},
        {"Levels/B9-9", false, ContentFailure::BrokenContent,
         "'Levels/B9-9' is not in pack 'AddressableContent/Levels'"},
        {"Missing/B4-5", false, ContentFailure::BrokenContent,
         "pack 'AddressableContent/Missing' is missing"},
        {"Truncated/B4-5", false, ContentFailure::BrokenContent,
         "pack 'AddressableContent/Truncated' is not valid JSON"},
        {"Bare/B4-5", false, ContentFailure::BrokenContent, "pack 'AddressableContent/Bare' lists no assets"},
        {"Empty/B4-5", false, ContentFailure::BrokenContent,
         "pack 'AddressableContent/Empty' lists no assets"},
        {"Levels/Broken", false, ContentFailure::BrokenContent, "'Levels/Broken' could not be read"},
        {"../Levels/B4-5", false, ContentFailure::BrokenContent, "key '../Levels/B4-5' is rejected"},
        {"/Levels/B4-5", false, ContentFailure::BrokenContent, "is rejected"},
        {"B4-5", false, ContentFailure::BrokenContent, "key 'B4-5' is rejected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Set for each case, since the offline one would otherwise carry over to those after it.
        Network::SetReachability(c.offline ? NetworkReachability::NotReachable
                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
        // Emptied so that the last check sees only what this load wrote.
        log.Clear();
        AssetReference reference(c.key);
        const auto load = reference.Load<SpriteDatabase>();
        // The latency is 0 here, so one frame is enough for the answer.
        StepFrame();
        EXPECT_TRUE(load->IsDone());
        EXPECT_FALSE(load->Succeeded());
        EXPECT_EQ(load->Result<SpriteDatabase>(), nullptr);
        EXPECT_EQ(load->Failure(), c.failure);
        EXPECT_NE(load->FailureReason().find(c.reason), std::string::npos) << load->FailureReason();
        // The holder reports it: the content system itself writes no line.
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(ContentTest, LoadTwiceThrowsUntilReleasedAndReleaseFreesTheLoad) {
    AssetReference reference("Levels/B4-5");
    // The same key in a separately made reference has its own load, so the count reaches two.
    AssetReference other("Levels/B4-5");
    reference.Load<SpriteDatabase>();
    other.Load<SpriteDatabase>();
    EXPECT_THROW(reference.Load<SpriteDatabase>(), std::logic_error);
    EXPECT_EQ(Content::LiveLoadCount(), 2u);

    StepFrame();
    // Held past the release to show that the load object lives on but its result is gone.
    const auto load = reference.CurrentLoad();
    reference.Release();
    EXPECT_FALSE(reference.HasLoad());
    EXPECT_EQ(reference.CurrentLoad(), nullptr);
    EXPECT_EQ(load->Result<SpriteDatabase>(), nullptr);
    EXPECT_EQ(Content::LiveLoadCount(), 1u);
    // The reference no longer has a load, so a second release must not lower the count again.
    reference.Release();
    EXPECT_EQ(Content::LiveLoadCount(), 1u);

    // A copy shares the load: released through one, it is gone for both.
    AssetReference copy = other;
    copy.Release();
    EXPECT_FALSE(other.HasLoad());
    EXPECT_EQ(Content::LiveLoadCount(), 0u);

    EXPECT_NO_THROW(reference.Load<SpriteDatabase>());
    EXPECT_EQ(Content::LiveLoadCount(), 1u);

    // A load dropped by its last holder without Release is freed too.
    {
        AssetReference dropped("Levels/B4-5");
        // The returned pointer is not kept, so the reference is the only holder and the end of the
        // scope destroys the load.
        dropped.Load<SpriteDatabase>();
        EXPECT_EQ(Content::LiveLoadCount(), 2u);
    }
    EXPECT_EQ(Content::LiveLoadCount(), 1u);
}

TEST_F(ContentTest, ReferencesReadFromJsonAsTheirKeys) {
    const auto references =
        nlohmann::json::parse(R"({"B4-5": "Levels/B4-5"})").get<std::map<std::string, AssetReference>>();
    EXPECT_EQ(references.at("B4-5").Key(), "Levels/B4-5");
    EXPECT_FALSE(references.at("B4-5").HasLoad());
    // A key must be a string; a number is refused by the JSON library's own exception.
    EXPECT_THROW(nlohmann::json(3).get<AssetReference>(), nlohmann::json::exception);
}

TEST_F(ContentTest, ReleasedPendingLoadNeverCompletes) {
    AssetReference reference("Levels/B4-5");
    const auto load = reference.Load<SpriteDatabase>();
    int calls = 0;
    load->AddCompletedListener([&](ContentLoad&) { ++calls; });
    // Released before any frame has run, while the answer is still waiting; the two frames then
    // give it time to arrive.
    reference.Release();
    StepFrames(2);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Content::LiveLoadCount(), 0u);
}

TEST_F(ContentTest, CompletedReachesEveryListenerOnceAndLateOnesAtOnce) {
    Content::SetLatencyMs(100);
    AssetReference reference("Levels/B4-5");
    const auto load = reference.Load<SpriteDatabase>();
    std::vector<std::string> calls;
    load->AddCompletedListener(
        [&](ContentLoad& done) { calls.push_back(done.Succeeded() ? "first ok" : "first"); });
    load->AddCompletedListener([&](ContentLoad&) { calls.push_back("second"); });
    // Passes the 0.1 s latency, so both listeners run, in the order they were added.
    StepSeconds(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "second"}));

    // The load is already complete, so this runs inside the call; the frames after it show that no
    // listener runs twice.
    load->AddCompletedListener([&](ContentLoad&) { calls.push_back("late"); });
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "second", "late"}));
}

TEST_F(ContentTest, InitializeCompletesAfterTheLatency) {
    Content::SetLatencyMs(300);
    bool done = false;
    Content::Initialize([&] { done = true; });
    // 0.2 s is still inside the 0.3 s latency, and the second step reaches 0.4 s.
    StepSeconds(0.2f);
    EXPECT_FALSE(Content::IsInitialized());
    StepSeconds(0.2f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Content::IsInitialized());
}

TEST_F(ContentTest, ResetRestoresTheInitialState) {
    Content::SetLatencyMs(-5);
    EXPECT_EQ(Content::LatencyMs(), 0);
    Content::SetLatencyMs(1000);
    Content::Initialize();
    StepSeconds(1.1f);
    ASSERT_TRUE(Content::IsInitialized());
    AssetReference reference("Levels/B4-5");
    // Has a latency of one second, so it is still waiting when the reset comes.
    const auto load = reference.Load<SpriteDatabase>();

    Resettables::ResetAll();
    EXPECT_FALSE(Content::IsInitialized());
    EXPECT_EQ(Content::LatencyMs(), 0);
    EXPECT_EQ(Content::LiveLoadCount(), 0u);

    // The load of before the reset is not answered and does not count when it goes.
    AssetReference fresh("Levels/B4-5");
    fresh.Load<SpriteDatabase>();
    // The new load needs no wait, as the latency is back to 0; 1.1 s is long enough for the old
    // answer to have come due.
    StepSeconds(1.1f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(fresh.CurrentLoad()->Succeeded());
    // This load belongs to the generation before the reset, so the count stays at the one fresh
    // load.
    reference.Release();
    EXPECT_EQ(Content::LiveLoadCount(), 1u);
}

}  // namespace
}  // namespace Engine
