#include "gameplay/ui/rewardclaim/RewardClaimPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleRecorder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/effects/ParticleTemplates.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupProperties.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupTemplate.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IWindowController.h"

namespace GameSystem::RevovaZevuvi::UI {
namespace {

using Engine::Vector3;
using Reward::RevovaZevuviReward;
using Reward::RevovaZevuviRewardType;
using SDKBinding::Ads::RewardedAdOrigin;
using SDKBinding::Ads::StandInAdOutcome;
using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

constexpr const char* kPopup = "RewardClaimPopup";

// The popup in a frame built from settings that list it, the ad stand-in answering its requests, and the
// effects manager for the claim particle; doubled rewards, particle plays and closes are recorded.
class RewardClaimPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The templates are registered before the frame is created, because the settings below
        // refer to the popup by its template name.
        Vantor::UIFramework::UIFrameTemplate::Register();
        RewardClaimPopupTemplate::Register();
        VFXSystem::ParticleTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef(kPopup)};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        // A fill rate of 1 and the outcome "watched" make success the default. The answer takes
        // half a second, so a test has to step longer than that after tapping the collect button.
        ads.emplace(SDKBinding::Ads::StandInRewardedAds::Settings{
            .FillRate = 1.0f, .Outcome = StandInAdOutcome::watched, .LatencySeconds = 0.5f});
        Engine::GameObject* vfx = Engine::GameObject::Create("VFXManager");
        // The object is inactive while the component is added and its particle map filled, so the
        // manager does not come alive with an empty map.
        vfx->SetActive(false);
        vfx->AddComponent<VFXSystem::VFXManager>()->particleSource.insert_or_assign(
            VFXSystem::ParticleType::ProgressClaimed,
            Engine::TemplateRef(VFXSystem::ParticleTemplates::TemplateName(VFXSystem::ParticleType::ProgressClaimed)));
        vfx->SetActive(true);
        // Keeps each signal as type and amount, such as "Rocket 3", so that a second or a wrong
        // grant shows up in the comparison.
        subscriptions.push_back(Signals::Get<::Common::RewardDoubleClaimed>().Subscribe([this](const RevovaZevuviReward& r) {
            doubled.push_back(Engine::ToString(r.Type) + " " + std::to_string(r.Amount));
        }));
        frame->GetWindow(kPopup)->OutTransitionFinished().Add([this](Vantor::UIFramework::IUIScreenController*) { ++closes; });
        StepFrame();
    }

    void OpenWith(RevovaZevuviRewardType type, int32_t amount) {
        // A failed ASSERT returns from this helper alone; the test that called it carries on.
        ASSERT_TRUE(frame->OpenWindow(
            kPopup, std::make_shared<RewardClaimPopupProperties>(RevovaZevuviReward(type, amount, nullptr),
                                                                 Engine::Vector2{-3.0f, 2.0f})));
        // Gives the opening animation time to end, so that the buttons can be tapped.
        StepSeconds(1.0f);
    }
    void Click(const std::string& button) {
        const auto result = Engine::UI::UiDriver::Click(std::string(kPopup) + "/" + button);
        ASSERT_TRUE(result) << result.error;
        // The tap lands over the next frames.
        StepFrames(3);
    }
    // Runs the frames of `seconds`, keeping every new text of the amount.
    void StepRecordingAmount(float seconds) {
        // A text is compared with the last one kept, so frames reading x3, x3, x4 leave x3, x4.
        // Counting steps can be checked this way without knowing how many frames each one lasts.
        for (float passed = 0.0f; passed < seconds; passed += FrameStep()) {
            StepFrame();
            if (amounts.empty() || amounts.back() != Amount()) amounts.push_back(Amount());
        }
    }
    // A second of the close: the claim particles when they first show, and the play button's largest scale.
    void StepWatchingTheClose(const Engine::Transform* playButton) {
        for (int i = 0; i < 60; ++i) {
            StepFrame();
            // Kept from the first frame that shows a particle, since the effect may be gone again
            // by the end of the close.
            if (particlesSeen.empty()) particlesSeen = ClaimParticles();
            if (playButton != nullptr) largestPlayScale = std::max(largestPlayScale, playButton->LocalScale().x);
        }
    }
    // The reference cast throws if the window is of another type. Tests also use this after the
    // close, which relies on the frame keeping the window's object.
    RewardClaimPopup& Popup() const { return dynamic_cast<RewardClaimPopup&>(*frame->GetWindow(kPopup)); }
    std::string Amount() const { return Popup().rewardAmountText->Text(); }
    // True needs both buttons on, so false says that at least one of them is off.
    bool ButtonsInteractable() const { return Popup().collectButton->Interactable() && Popup().claimButton->Interactable(); }
    bool Open() const { return frame->IsScreenOpened(kPopup); }
    // The claim particles shown, by position.
    static std::vector<Vector3> ClaimParticles() {
        std::vector<Vector3> shown;
        const std::string name = VFXSystem::ParticleTemplates::TemplateName(VFXSystem::ParticleType::ProgressClaimed);
        // Matched by template name among the scene's roots; inactive objects are skipped because
        // they are not on show.
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->Name() == name && root->ActiveSelf()) shown.push_back(root->GetTransform()->Position());
        return shown;
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    std::optional<SDKBinding::Ads::StandInRewardedAds> ads;
    Strings doubled;
    Strings amounts;
    std::vector<Vector3> particlesSeen;
    // Starts at the resting scale, so a larger value can only come from a punch.
    float largestPlayScale = 1.0f;
    int closes = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(RewardClaimPopupTest, AWatchedAdDoublesTheRewardCountingUpAndThenCloses) {
    OpenWith(RevovaZevuviRewardType::Rocket, 3);
    EXPECT_EQ(Amount(), "x3");
    EXPECT_TRUE(ButtonsInteractable());
    Click("CollectButton");
    EXPECT_FALSE(ButtonsInteractable());
    // Three seconds cover the half second of the ad, the count from 3 to 6 and the close.
    StepRecordingAmount(3.0f);
    ASSERT_EQ(ads->Shows().size(), 1u);
    EXPECT_EQ(ads->Shows()[0].Origin, RewardedAdOrigin::rocket);
    EXPECT_EQ(ads->Shows()[0].ScreenId, ::UI::ScreenId::RewardClaimPopup);
    // The signal carries the reward as it was before doubling, 3, although the text goes on to x6.
    EXPECT_EQ(doubled, Strings{"Rocket 3"});
    EXPECT_EQ(amounts, (Strings{"x3", "x4", "x5", "x6"}));
    EXPECT_EQ(Popup().rewardAmountText->FontMaterial(), Popup().rewardDoubleText->FontMaterial());
    EXPECT_FALSE(Open());
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardClaimPopupTest, TheAdOriginAndTheAmountTextFollowTheRewardType) {
    struct Case {
        RevovaZevuviRewardType type;
        int32_t amount;
        const char* text;
        RewardedAdOrigin origin;
    };
    const Case cases[] = {
        {RevovaZevuviRewardType::UnlimitedLive, 30, "30m", RewardedAdOrigin::unlimited_live},
        {RevovaZevuviRewardType::Hint, 2, "x2", RewardedAdOrigin::hint},
        {RevovaZevuviRewardType::Rocket, 1, "x1", RewardedAdOrigin::rocket},
    };
    // With no ad to show, the reward is not doubled and the popup stays open, yet the request is
    // still recorded with its origin.
    ads->SetOutcome(StandInAdOutcome::no_fill);
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.type));
        OpenWith(c.type, c.amount);
        EXPECT_EQ(Amount(), c.text);
        Click("CollectButton");
        ASSERT_FALSE(ads->Shows().empty());
        // The list of shows grows over the cases, so the last entry belongs to this one.
        EXPECT_EQ(ads->Shows().back().Origin, c.origin);
        // The popup is still open after the failed ad and must be closed before the next case can
        // open it with another reward.
        frame->CloseAllWindows(false);
    }
}

TEST_F(RewardClaimPopupTest, ClaimingGrantsNothingAsksNoAdAndEndsTheQueueEntry) {
    OpenWith(RevovaZevuviRewardType::Hint, 2);
    Click("ClaimButton");
    EXPECT_FALSE(ButtonsInteractable());
    StepSeconds(1.0f);
    EXPECT_TRUE(ads->Shows().empty());
    // A plain claim sends no doubling signal; the popup only closes, and it does so once.
    EXPECT_TRUE(doubled.empty());
    EXPECT_FALSE(Open());
    EXPECT_EQ(closes, 1);
}

// Nothing gives the popup a play button: the close must not need one.
TEST_F(RewardClaimPopupTest, WithoutAPlayButtonTheRewardShrinksInPlaceAndThePopupStillCloses) {
    Engine::ParticleRecorder particles;
    OpenWith(RevovaZevuviRewardType::Hint, 2);
    Engine::Transform* image = Popup().rewardImage->GetTransform();
    const Vector3 before = image->Position();
    // Plays from the opening are dropped, so the count below covers the close alone.
    particles.Clear();
    Click("ClaimButton");
    StepWatchingTheClose(nullptr);
    EXPECT_EQ(image->Position(), before);
    // The image ends at a fifth of its size and is then switched off, without having moved.
    EXPECT_NEAR(image->LocalScale().x, 0.2f, 1e-4f);
    EXPECT_FALSE(image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(particlesSeen, std::vector<Vector3>{before});
    EXPECT_EQ(particles.Plays(), 1) << "the claim particle alone";
    EXPECT_FALSE(Open());
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardClaimPopupTest, WithAPlayButtonTheRewardFliesToItAndPunchesIt) {
    Engine::GameObject* play = Engine::GameObject::Create("PlayButton");
    play->GetTransform()->SetPosition({5.0f, -4.0f, 0.0f});
    // The button is handed over before the opening, so that the popup already knows its target
    // when it closes.
    Popup().Initialize(play->GetTransform());
    OpenWith(RevovaZevuviRewardType::Hint, 2);
    Click("ClaimButton");
    StepWatchingTheClose(play->GetTransform());
    EXPECT_GT(largestPlayScale, 1.05f) << "punched";
    // The punch has to die away completely: a button left slightly larger would grow with every
    // claim.
    EXPECT_NEAR(play->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Popup().rewardImage->GetTransform()->Position(), (Vector3{5.0f, -4.0f, 0.0f}));
    EXPECT_EQ(particlesSeen, (std::vector<Vector3>{{5.0f, -4.0f, 0.0f}}));
    EXPECT_FALSE(Open());
    EXPECT_EQ(closes, 1);
}

// Left off after an ad not watched, the buttons would hold the popup, and the menu queue, for ever.
TEST_F(RewardClaimPopupTest, AnAdNotWatchedGivesTheButtonsBackAndGrantsNothing) {
    OpenWith(RevovaZevuviRewardType::Rocket, 3);
    // Both failures run on the same open popup, so the second tap also proves that the first one
    // really gave the buttons back.
    for (StandInAdOutcome outcome : {StandInAdOutcome::closed_early, StandInAdOutcome::no_fill}) {
        SCOPED_TRACE(Engine::ToString(outcome));
        ads->SetOutcome(outcome);
        Click("CollectButton");
        // Longer than the half second of latency, so the outcome has arrived by now.
        StepSeconds(1.0f);
        EXPECT_TRUE(doubled.empty());
        EXPECT_TRUE(ButtonsInteractable());
        EXPECT_EQ(Amount(), "x3");
        EXPECT_TRUE(Open());
    }
    // After two failed ads the plain claim must still work, and the popup must have closed once in
    // all.
    Click("ClaimButton");
    StepSeconds(1.0f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::UI
