/*
 * Simulates purchases on the SDK's purchase manager during a real boot and records what the game's
 * signals deliver. StartListening has to come before Buy, because it steps the boot until that
 * manager exists. Each test then runs to the end of loading and compares the recorded texts, and
 * the first also compares the frames they arrived in.
 */
#include "composition/boot/SDKSceneConnector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/ProductInfo.h"
#include "sdk/core/iap/StandByIAPManager.h"

namespace SDKBinding::SDKScene {
namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::ProductInfo;
using Startup::Testing::BootTest;
using Vantor::Utils::Signals;

class SDKSceneConnectorTest : public BootTest {
protected:
    // What reached the game, in order: "loading" for a late LoadingFinished listener, else the
    // replayed product id with its receipt, screen and restored flag; each with its frame.
    std::vector<std::string> heard;
    std::vector<int64_t> frames;

    void StartListening() {
        StartGame();
        while (DaduzidozURE::IAP() == nullptr) Step();
        // Subscribed after boot has begun, so "loading" stands for a listener that joined late.
        // The replay still has to come after it.
        late_ = Signals::Get<::Common::LoadingFinished>().Subscribe([this] { Hear("loading"); });
        missed_ = Signals::Get<GameSystem::Modules::InAppPurchasing::MissedPurchaseCompleted>().Subscribe(
            [this](std::string id, auto product, std::string receipt, std::string screen, bool restored) {
                Hear(id + " " + product->id + " " + receipt + " " + screen + (restored ? " restored" : ""));
            });
    }

    // Derives the receipt from the id, so a mixed-up replay shows in the text: "gold_pack" is
    // heard as "gold_pack gold_pack receipt-gold_pack store".
    static void Buy(const std::string& id, bool restored = false) {
        ProductInfo product;
        product.id = id;
        DaduzidozURE::IAP()->SimulatePurchaseCompleted(id, product, "receipt-" + id, "store", restored);
    }

private:
    // Appends to both vectors together, so frames[i] is the frame in which heard[i] arrived.
    void Hear(std::string what) {
        heard.push_back(std::move(what));
        frames.push_back(Engine::Time::FrameCount());
    }

    Engine::Subscription late_;
    Engine::Subscription missed_;
};

TEST_F(SDKSceneConnectorTest, PurchasesCompletedWhileLoadingReachTheGameInOrderAfterLoadingFinished) {
    StartListening();
    Buy("gold_pack");
    Step();
    Buy("no_ads", true);
    ASSERT_TRUE(StepUntilLoaded());
    // Loading has finished, so the connector no longer listens and this id must not appear in
    // heard. The extra frames give a wrong replay time to show up.
    Buy("late_pack");
    StepFrames(3);

    EXPECT_EQ(heard, (std::vector<std::string>{"loading", "gold_pack gold_pack receipt-gold_pack store",
                                               "no_ads no_ads receipt-no_ads store restored"}));
    ASSERT_EQ(frames.size(), 3u);
    // Equal frames together with the order in heard pin the replay to the end of the
    // LoadingFinished frame, not to the next frame.
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
}

TEST_F(SDKSceneConnectorTest, WithoutPurchasesNothingIsReplayed) {
    StartListening();
    ASSERT_TRUE(StepUntilLoaded());
    StepFrames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"loading"});
}

}  // namespace
}  // namespace SDKBinding::SDKScene
