/*
 * Boots the game, injects store completions at chosen moments and checks which of them are
 * replayed, in what order and in which frame. StartListening has to run before Buy, because it
 * steps the game until the purchase manager that Buy calls exists. Both recorded signals go
 * through Hear, which keeps the two lists parallel, so one index gives an entry and its frame.
 */
#include "composition/boot/SDKSceneConnector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "engine/json/JsonParse.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/PurchaseDiff.h"

namespace SDKBinding::SDKScene {
namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::PurchaseDiff;
using Kelmwick::DaduzidozURE::Core::IAP::PurchaseStatus;
using Startup::Testing::BootTest;
using Vantor::Utils::Signals;

class SDKSceneConnectorTest : public BootTest {
protected:
    // What reached the game, in order: "loading" for a late LoadingFinished listener, else the
    // replayed product id with its receipt's transaction and the restored flag; each with its frame.
    std::vector<std::string> heard;
    std::vector<int64_t> frames;

    void StartListening() {
        StartGame();
        while (DaduzidozURE::IAP() == nullptr) Step();
        late_ = Signals::Get<::Common::LoadingFinished>().Subscribe([this] { Hear("loading"); });
        missed_ = Signals::Get<GameSystem::Modules::InAppPurchasing::MissedPurchaseCompleted>().Subscribe(
            [this](std::string id, auto product, std::string receipt, std::string screen, bool restored) {
                // The receipt that arrives is JSON text rather than the plain receipt string set
                // in Buy; its transaction_id matches the "T-" value of the receipt record.
                const std::string transaction = Engine::ParseJson(receipt).at("transaction_id");
                // An empty purchase screen adds nothing, so a restored remove_ads reads
                // "remove_ads remove_ads T-remove_ads restored". A screen name, if one came
                // through, would show up as an extra word and fail the comparison.
                Hear(id + " " + product->id + " " + transaction + (screen.empty() ? "" : " " + screen) +
                     (restored ? " restored" : ""));
            });
    }

    // A completion the store reports without a request of this run (no purchase screen).
    static void Buy(const std::string& id, bool restored = false) {
        PurchaseDiff diff;
        diff.productId = id;
        diff.purchaseStatus = PurchaseStatus::Purchased;
        diff.receiptRecord = {id, "T-" + id, "T-" + id, "token"};
        diff.receipt = "receipt-" + id;
        DaduzidozURE::IAP()->Platform()->SendProductPurchaseCompleted(diff, restored);
    }

private:
    void Hear(std::string what) {
        heard.push_back(std::move(what));
        frames.push_back(Engine::Time::FrameCount());
    }

    Engine::Subscription late_;
    Engine::Subscription missed_;
};

TEST_F(SDKSceneConnectorTest, PurchasesCompletedWhileLoadingReachTheGameInOrderAfterLoadingFinished) {
    StartListening();
    Buy("gold_pack_small");
    // The frame between the two purchases makes them complete at different times, yet both replays
    // must carry the frame of the loading entry.
    Step();
    Buy("remove_ads", true);
    ASSERT_TRUE(StepUntilLoaded());
    // By now the connector has dropped its purchase subscription, so this id must not appear in
    // heard; the extra frames give a wrong replay time to show.
    Buy("gold_pack_large");
    StepFrames(3);

    EXPECT_EQ(heard, (std::vector<std::string>{"loading", "gold_pack_small gold_pack_small T-gold_pack_small",
                                               "remove_ads remove_ads T-remove_ads restored"}));
    // Stops the test here on a wrong count, before the lines below index past the end.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(SDKSceneConnectorTest, WithoutPurchasesNothingIsReplayed) {
    StartListening();
    ASSERT_TRUE(StepUntilLoaded());
    StepFrames(3);
    // The loading entry proves that the recorder was listening, so the lack of further entries
    // means an empty replay.
    EXPECT_EQ(heard, std::vector<std::string>{"loading"});
}

}  // namespace
}  // namespace SDKBinding::SDKScene
