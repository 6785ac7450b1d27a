/*
 * Tests the transition panel inside the gameplay window's test scene, where signals and home
 * requests are recorded. The fixture adds a collection progress panel to the frame, since opening
 * the transition either hides that panel or lets it animate away. The tests then cover opening
 * under a tutorial, opening without one, and closing, stepping time to points just before or after
 * a fade should end.
 */
#include "gameplay/ui/panels/TransitionPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/ui/window/GameplayWindowTestScene.h"
#include "screens/placeholders/CollectionProgressPanel.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using CollectionSystem::UI::CollectionProgressPanel;
using ::GameSystem::SaveSystem::GlobalSaveData;

// The window's transition, with the frame's collection progress panel beside it.
class TransitionPanelTest : public ::UI::Windows::Gameplay::Testing::GameplayWindowTestScene {
protected:
    void SetUp() override {
        GameplayWindowTestScene::SetUp();
        {
            Engine::Lifecycle::BuildScope scope;
            Engine::GameObject* object = Engine::GameObject::Create<Engine::UI::UiRect>("CollectionProgressPanel");
            Engine::GameObject::Create<Engine::UI::UiRect>("Bar", object->GetTransform());
            collection = object->AddComponent<CollectionProgressPanel>();
        }
        frame->RegisterScreen("CollectionProgressPanel", collection, collection->GetTransform());
        ASSERT_TRUE(frame->ShowPanel("CollectionProgressPanel"));
    }
    TransitionPanel& Transition() const { return *window->transitionPanel; }
    // Looks at the panel's container, which is what the transition hides, and not at the panel
    // object itself.
    bool CollectionShown() const { return collection->Container()->GetGameObject()->ActiveSelf(); }

    CollectionProgressPanel* collection = nullptr;
};

TEST_F(TransitionPanelTest, UnderThePendingTutorialTheFadeAndTheCollectionAnimationAreSkipped) {
    GlobalSaveData::Level = Items::LevelItem(1);
    SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = false;
    // Drops what the scene recorded during set-up, so the comparison below sees only what
    // OpenAnimate sends.
    sent.clear();
    Transition().OpenAnimate();
    EXPECT_FALSE(CollectionShown());
    EXPECT_FALSE(Transition().darkenBackground->GetGameObject()->ActiveSelf());
    // No time is stepped before this check, so a fade or delay on the tutorial path would make it
    // fail.
    EXPECT_EQ(sent, std::vector<std::string>{"intro"}) << "the intro is due at once";
    EXPECT_TRUE(GlobalSaveData::LevelPlayed());
}

TEST_F(TransitionPanelTest, OutsideTheTutorialTheCollectionPanelClosesAndTheDarkGroupFades) {
    Transition().OpenAnimate();
    EXPECT_TRUE(CollectionShown()) << "closing";
    EXPECT_TRUE(Transition().darkenBackground->GetGameObject()->ActiveSelf());
    // Opening needs 0.3 s of delay and 0.3 s of fade, so 0.7 s is just past its end.
    StepSeconds(0.7f);
    EXPECT_FALSE(CollectionShown());
    EXPECT_EQ(Count("intro"), 1);
}

TEST_F(TransitionPanelTest, TheWayOutRequestsTheSameHomeAction02SecondsLater) {
    const auto action = std::make_shared<Gameplay::GameplayHomeActionData>(
        Gameplay::GameplayHomeActionDetail::in_game_settings_quit, false);
    Transition().CloseAnimate(action);
    EXPECT_TRUE(Transition().background->GetGameObject()->ActiveSelf());
    // The closing fade lasts 0.2 s: at 0.15 s no request may have gone out, and at 0.25 s exactly
    // one must have.
    StepSeconds(0.15f);
    EXPECT_TRUE(homeRequests.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(homeRequests.size(), 1u);
    // Shared pointers compare by address, so this asks for the very same action object and not an
    // equal copy.
    EXPECT_EQ(homeRequests.front(), action);
    EXPECT_FLOAT_EQ(Transition().background->Alpha(), 1.0f);

    Transition().Kill();
    EXPECT_FALSE(Transition().background->GetGameObject()->ActiveSelf());
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::UI
