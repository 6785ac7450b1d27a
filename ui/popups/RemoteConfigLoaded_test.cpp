/*
 * Checks the waiting, immediate and destroyed-owner paths against a booted SDK, counting in `runs`
 * how often the action was called.
 */
#include "ui/popups/RemoteConfigLoaded.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace UI::Popups {
namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

class Owner final : public Engine::Component {};

class RemoteConfigLoadedTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    // A failed assertion here skips the test body, so no test goes on to dereference a null remote
    // configuration.
    void SetUp() override {
        SdkTest::SetUp();
        Boot();
        Step();
        ASSERT_NE(DaduzidozURE::RemoteConfig(), nullptr);
        owner = Engine::GameObject::Create("Owner")->AddComponent<Owner>();
    }
    void Complete() { DaduzidozURE::RemoteConfig()->SetLoadingCompleted(); }

    Owner* owner = nullptr;
    int runs = 0;
};

TEST_F(RemoteConfigLoadedTest, BeforeCompletionTheActionWaitsForItAndRunsOnce) {
    ASSERT_FALSE(DaduzidozURE::RemoteConfig()->IsLoadingCompleted);
    WhenRemoteConfigLoaded(*owner, [this] { ++runs; });
    EXPECT_EQ(runs, 0);
    Complete();
    EXPECT_EQ(runs, 1);
    // Raises the event a second time by hand: the count stays at 1 only if the listener removed
    // itself.
    DaduzidozURE::RemoteConfig()->OnLoadingCompleted.Invoke();
    EXPECT_EQ(runs, 1) << "the subscription ends with its first call";
}

TEST_F(RemoteConfigLoadedTest, AfterCompletionTheActionRunsAtOnce) {
    Complete();
    WhenRemoteConfigLoaded(*owner, [this] { ++runs; });
    EXPECT_EQ(runs, 1);
    // The immediate path subscribes nothing, so raising the event again leaves the count at 1.
    DaduzidozURE::RemoteConfig()->OnLoadingCompleted.Invoke();
    EXPECT_EQ(runs, 1);
}

TEST_F(RemoteConfigLoadedTest, AnOwnerDestroyedBeforeCompletionIsNeverCalled) {
    WhenRemoteConfigLoaded(*owner, [this] { ++runs; });
    // The owner's subscription goes with it, so the completion that follows finds no listener.
    Engine::DestroyImmediate(owner->GetGameObject());
    Complete();
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace UI::Popups
