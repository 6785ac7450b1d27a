/*
 * Follows a single coin from its launch to the end of its trail, with scripted random numbers so
 * that times and positions are known. The set-up launches the coin through the counter itself, and
 * the tests then step the clock and look at the coin's transform, its trail and the counter's
 * amounts. Landing and completion are checked separately, because the amount arrives before the
 * animation ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/currency/CurrencyHudTestFixture.h"
#include "economy/currency/GoldCollectibleHudItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "ui/framework/UIFrameHelper.h"

namespace UI::Currency {
namespace {

class CoinFlightTest : public Testing::CurrencyHudTest {
protected:
    void SetUp() override {
        CurrencyHudTest::SetUp();
        StepFrame();
        // Added before the launch, so the completion can't be missed.
        gold->OnAnimComplete.Add([this](const std::string&) { completed = true; });
        // Start offset x and y, stagger, appear time, first-move x and y, drawn in that order.
        Engine::Random::ScriptValues({0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f});
        const std::array batches{CollectibleHudBase::ItemBatch{1, goldController->ItemData()}};
        gold->AddWithItemAnim("coin", 5, {0.5f, 0.5f}, batches, false);
        // The batch asks for one item, and the items are keyed from 1, so this is the only coin.
        coin = gold->RunningAnimations().at("coin")->ItemDict().at(1).Get();
        trail = coin->particleSystems.front().Get();
    }

    CollectibleHudItemBase* coin = nullptr;
    Engine::ParticleSystem* trail = nullptr;
    bool completed = false;
};

TEST_F(CoinFlightTest, TheCoinGrowsInAfterItsStaggerThenShowsItsTrail) {
    const Engine::Vector3 start = coin->GetTransform()->Position();
    EXPECT_NEAR(start.x, Vantor::UIFramework::UIFrameHelper::ViewportToWorldPoint({0.5f, 0.5f}).x, 1e-3f);
    // Half of the 0.1 s stagger, so the coin must still have no size.
    StepSeconds(0.05f);
    EXPECT_EQ(coin->GetTransform()->LocalScale(), Engine::Vector3::Zero()) << "item 1 waits 0.1 s";
    EXPECT_FALSE(trail->GetGameObject()->ActiveInHierarchy());
    // 0.45 s have now passed, just over the 0.1 s stagger plus 0.3 s of growth.
    StepSeconds(0.4f);  // the stagger and the shortest appear time (0.3 s) are over
    EXPECT_EQ(coin->GetTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_TRUE(trail->GetGameObject()->ActiveInHierarchy());
}

// The trail's main duration is 1 s by default.
TEST_F(CoinFlightTest, TheCoinLandsWhereTheIconStoodAndEndsATrailDurationLater) {
    Engine::Transform* icon = gold->itemReachAnimTarget.Get();
    const Engine::Vector3 landing = icon->Position();
    icon->SetPosition(landing + Engine::Vector3{300.0f, 0.0f, 0.0f});  // moves after the flight began
    // Stops at the frame in which the coin's 5 reach the target amount; the frame limit keeps a
    // coin that never lands from hanging the test.
    for (int frame = 0; frame < 600 && gold->TargetAmount() == 100.0; ++frame) StepFrame();
    ASSERT_EQ(gold->TargetAmount(), 105.0);
    EXPECT_NEAR(coin->GetTransform()->Position().x, landing.x, 1e-2f);
    EXPECT_NEAR(coin->GetTransform()->Position().y, landing.y, 1e-2f);
    // 0.9 s is short of the trail's 1 s and the further 0.2 s goes past it, which brackets the
    // moment of completion.
    StepSeconds(0.9f);
    EXPECT_FALSE(completed);
    StepSeconds(0.2f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(trail->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace UI::Currency
