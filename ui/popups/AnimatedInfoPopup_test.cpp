/*
 * Opens a popup with three recorded parts in simulated time and checks when each starts, with what
 * duration, and when the continue button comes back. The parts don't complete by themselves, so
 * the test decides which end the popup hears of. StepSeconds moves the time that the parts note as
 * their start.
 */
#include "ui/popups/AnimatedInfoPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <span>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"
#include "ui/animations/CustomAnimationBase.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups {
namespace {

// Notes when and for how long it was started; completes only when told.
class RecordingAnimation : public CustomAnimation::CustomAnimationBase {
public:
    void Initialize() override {}
    void Animate() override {
        startedAt.push_back(Engine::Time::ScaledTime());
        // Read at the start, so it shows that the popup set the duration before calling Animate.
        durations.push_back(AnimDuration());
    }
    void AnimateWithParams(std::span<const std::any> /*parameters*/) override { Animate(); }
    void Stop() override {}
    void Complete() { SendComplete(); }

    std::vector<float> startedAt;
    std::vector<float> durations;
};

class AnimatedInfoPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Build();
        // Made active, as the frame makes its screens, then put away until shown.
        root->SetActive(false);
    }
    Engine::GameObject* Build() {
        // Ends when Build returns, so the building is over before SetUp puts the root away.
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("InfoPopup");
        popup = root->AddComponent<AnimatedInfoPopup>();
        popup->continueButton =
            Engine::GameObject::Create<Engine::UI::UiRect>("ContinueButton", root->GetTransform())
                ->AddComponent<Buttons::CustomButton>();
        const float delays[] = {0.5f, 0.5f, 1.0f};
        // The middle part is the longest: started at 1 s it would last until 3 s, beyond the last
        // part's start at 2 s and its end at 2.1 s.
        const float durations[] = {0.3f, 2.0f, 0.1f};
        for (int i = 0; i < 3; ++i) {
            auto* part = Engine::GameObject::Create<Engine::UI::UiRect>("Part", root->GetTransform())
                             ->AddComponent<RecordingAnimation>();
            parts.push_back(part);
            popup->animationInfos.push_back(
                {.animation = part, .duration = durations[i], .delay = delays[i]});
        }
        return root;
    }
    bool CanContinue() const { return popup->continueButton->IsInteractable(); }

    AnimatedInfoPopup* popup = nullptr;
    std::vector<RecordingAnimation*> parts;
};

TEST_F(AnimatedInfoPopupTest, PartsStartAfterTheSumOfTheDelaysAndContinueWaitsForTheLastOnesEnd) {
    for (RecordingAnimation* part : parts) EXPECT_FALSE(part->GetGameObject()->ActiveSelf());
    const float openedAt = Engine::Time::ScaledTime();
    popup->Show(nullptr);
    EXPECT_FALSE(CanContinue());
    // Just past the last start, at 0.5 + 0.5 + 1.0 = 2.0 s.
    StepSeconds(2.1f);
    const float expectedStarts[] = {0.5f, 1.0f, 2.0f};
    const float expectedDurations[] = {0.3f, 2.0f, 0.1f};
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        // Each part must start exactly once; a failure stops the test here, before the indexing
        // below reads an empty vector.
        ASSERT_EQ(parts[i]->startedAt.size(), 1u);
        EXPECT_NEAR(parts[i]->startedAt[0] - openedAt, expectedStarts[i], 0.02f);
        EXPECT_FLOAT_EQ(parts[i]->durations[0], expectedDurations[i]);
        EXPECT_TRUE(parts[i]->GetGameObject()->ActiveSelf());
    }
    // The second part is still running; only the last one's end lets the player go on.
    parts[0]->Complete();
    EXPECT_FALSE(CanContinue());
    StepSeconds(5.0f);
    EXPECT_FALSE(CanContinue()) << "the last part never completed";
    parts[2]->Complete();
    // The middle part has still not completed, which doesn't matter: the popup listens only to the
    // last entry of animationInfos.
    EXPECT_TRUE(CanContinue());

    popup->Hide(false);
    for (RecordingAnimation* part : parts) EXPECT_FALSE(part->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace UI::Popups
