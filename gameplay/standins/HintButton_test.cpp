/*
 * Drives the button with the signals it listens to and compares what it sends, kept as an ordered
 * list of short texts, with the expected list. No map or popup view takes part: the tests dispatch
 * HintRequested themselves and play the popup's answer by calling the recorded callback. Hint
 * counts are read from the save data, which the application object changes in response to the
 * consumed and earned signals. The recorders share one list, so a step clears it first where
 * earlier entries would get in the way.
 */
#include "gameplay/standins/HintButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/managers/AppManager.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/HintSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/MapSignals.h"
#include "core/signals/catalogue/ScreenSignals.h"
#include "core/signals/catalogue/TutorialSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/input/InputState.h"
#include "gameplay/items/HintItem.h"
#include "gameplay/items/LevelItem.h"
#include "gameplay/level/LevelObjectData.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "ui/framework/ScreenId.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

using ::GameSystem::SaveSystem::GlobalSaveData;
using MapSystem::SelectableItem;
using Vantor::Utils::Signals;

// A level on the default screen: the application object applying spends and grants, the camera over a
// map 20 units high with the window's bars at its largest size, the shown hint button, and hidden
// objects of level B1-1 made from the pool template. What the button sends is recorded in order.
class HintButtonTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("AppManager")->AddComponent<Managers::AppManager>();
        camera = CameraSystem::CameraManager::BuildForScene(nullptr);
        camera->SetMapWorldHalfSize(10.0f);
        // Margins of 200 at the bottom and 300 at the top, sent before the largest camera size is
        // read below so that the size can take them into account.
        Signals::Get<Gameplay::MapMarginsChanged>().Dispatch(200.0f, 300.0f);
        Engine::Camera::Main()->SetOrthographicSize(camera->MaxOrthographicSize());
        button = Engine::GameObject::Create("HintButton")->AddComponent<HintButton>();
        // Registered before a test calls Item(), which creates objects from this template by name.
        SelectableItem::RegisterTemplate();
        // On level 2 a hint costs one and the press checks apply, neither of which holds on level
        // 1. The two hints cover both spends of the first test.
        SetLevel(2);
        SetHints(2);
        button->Show();
        // Recording starts last, so signals sent during the set-up stay out of the list.
        Record();
    }

    static void SetLevel(int64_t level) { GlobalSaveData::Level = Items::LevelItem(level); }
    static void SetHints(int64_t hints) { GlobalSaveData::Hint = Items::HintItem(hints); }
    static int64_t Hints() { return GlobalSaveData::Hint->Amount(); }

    // An object of the level at (x, y), not found.
    static SelectableItem* Item(const char* id, float x, float y, bool hinted = false) {
        auto* item = Engine::Templates::Instantiate<SelectableItem>(SelectableItem::TemplateName);
        item->OnGet();
        item->SetData({id,
                       ObjectType::Zibbet,
                       {0.0f, 0.0f, 0.0f},
                       {1.0f, 1.0f, 0.0f},
                       "B1-1_Zibbet_01_Outline",
                       "B1-1_Zibbet_01_Fill"},
                      "B1-1", false, false, hinted);
        // Set after SetData, so that the position asked for is the one that remains.
        item->GetTransform()->SetPosition({x, y, 0.0f});
        return item;
    }
    // What the map answers to HintClicked.
    static void Request(SelectableItem* item) { Signals::Get<Gameplay::HintRequested>().Dispatch(item); }
    static void SetInput(InputSystem::InputState state) {
        Signals::Get<::Common::InputStateChanged>().Dispatch(state);
    }

    // Turns each signal into one text, such as "consumed 1 hint/hint_button": the amount, then the
    // reason and the action. The handles are kept in the fixture because the callbacks write to
    // its members.
    void Record() {
        const auto diffText = [](const std::shared_ptr<Data::DiffInfo>& diff) {
            return Engine::ToString(diff->diffReason) + "/" + Engine::ToString(diff->diffReasonAction);
        };
        subscriptions.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this, diffText](std::shared_ptr<Data::RewardSignalMeta> meta,
                             std::shared_ptr<Data::DiffInfo> diff) {
                sent.push_back("consumed " + std::to_string(meta->RewardData()->Amount()) + " " +
                               diffText(diff));
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this, diffText](std::shared_ptr<Data::RewardSignalMeta> meta,
                             std::shared_ptr<Data::DiffInfo> diff, std::function<void(bool)>) {
                sent.push_back("earned " + std::to_string(meta->RewardData()->Amount()) + " " +
                               diffText(diff));
            }));
        subscriptions.push_back(
            Signals::Get<Gameplay::HintUsed>().Subscribe([this](bool outOfView, SelectableItem* item) {
                sent.push_back(std::string("used ") + (outOfView ? "out of view " : "in view ") +
                               (item != nullptr ? item->Data().ID() : "none"));
            }));
        subscriptions.push_back(Signals::Get<::UI::Common::OpenBuyBoosterPopup>().Subscribe(
            [this](std::function<void(int32_t)> onClosed) {
                sent.push_back("buy booster");
                // Kept rather than called, so that the test decides when the popup answers and
                // with how many hints.
                purchase = std::move(onClosed);
            }));
        subscriptions.push_back(
            Signals::Get<Gameplay::HintClicked>().Subscribe([this] { sent.push_back("clicked"); }));
        subscriptions.push_back(Signals::Get<::Common::TutorialStepCompleted>().Subscribe(
            [this](TutorialSystem::TutorialStepType type) {
                sent.push_back("step " + Engine::ToString(type));
            }));
        // This also records the states that the tests send through SetInput, which is why they
        // clear the list after changing the input.
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputSystem::InputState state) { sent.push_back("input " + Engine::ToString(state)); }));
        subscriptions.push_back(
            Signals::Get<Gameplay::HintAnimStarted>().Subscribe([this] { sent.push_back("anim started"); }));
        subscriptions.push_back(Signals::Get<Gameplay::HintAnimFinished>().Subscribe(
            [this] { sent.push_back("anim finished"); }));
    }

    CameraSystem::CameraManager* camera = nullptr;
    HintButton* button = nullptr;
    std::vector<std::string> sent;
    std::function<void(int32_t)> purchase;
    // Declared last and so destroyed first, before the list and the callback that the recorders
    // write to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(HintButtonTest, EachRequestSpendsOneHintAndTheMarkerShowsAbout0point6SecondsLater) {
    SelectableItem* item = Item("B1-1_Zibbet_01", 0.0f, 2.0f);
    Request(item);
    // The owned hint goes first, then the free one is booked and spent: 2 - 1 + 1 - 1 leaves 1.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "consumed 1 hint/hint_button", "earned 1 gameplay/buy_hint_rewarded",
                        "consumed 1 gameplay/buy_hint_rewarded", "used in view B1-1_Zibbet_01"}));
    EXPECT_EQ(Hints(), 1);
    ASSERT_TRUE(item->IsHintShown());
    EXPECT_EQ(item->hintRenderer->Color().a, 0.0f);
    // The steps add up: 0.25 s is still within the wait, 0.45 s within the fade, and 0.62 s past
    // its end.
    StepSeconds(0.25f);
    EXPECT_EQ(item->hintRenderer->Color().a, 0.0f) << "waits before fading in";
    StepSeconds(0.2f);
    EXPECT_GT(item->hintRenderer->Color().a, 0.0f);
    EXPECT_LT(item->hintRenderer->Color().a, 1.0f) << "still fading in";
    StepSeconds(0.17f);
    EXPECT_FLOAT_EQ(item->hintRenderer->Color().a, 1.0f);

    // A second object out of view: one more hint, and the camera goes there first.
    SelectableItem* far = Item("B1-1_Zibbet_02", 9.0f, -9.0f);
    sent.clear();
    Request(far);
    // The spending entries come before this one, so only the last is compared; the count goes from
    // 1 to 0.
    EXPECT_EQ(sent.back(), "used out of view B1-1_Zibbet_02");
    EXPECT_EQ(Hints(), 0);
}

TEST_F(HintButtonTest, WhatARequestSpends) {
    // The level, the hints owned and the hinted flag are set up for each case; the sent texts and
    // the hints left are what it must produce.
    struct Case {
        const char* name;
        int64_t level;
        int64_t hints;
        bool hinted;
        std::vector<std::string> sent;
        int64_t hintsAfter;
    };
    // The two bookings cancel out, so on level 1 a count of 0 stays 0 and a count of 3 stays 3.
    const std::vector<std::string> freeHint = {"earned 1 gameplay/buy_hint_rewarded",
                                               "consumed 1 gameplay/buy_hint_rewarded",
                                               "used in view B1-1_Cat_01"};
    const Case cases[] = {
        {"level 1 is free", 1, 0, false, freeHint, 0},
        {"level 1 with hints owned keeps them", 1, 3, false, freeHint, 3},
        {"none left opens the buy-booster popup", 5, 0, false, {"buy booster"}, 0},
        {"an object hinted before is shown again", 5, 2, true, {"used in view B1-1_Cat_01"}, 2},
        {"an object hinted before on level 1", 1, 0, true, {"used in view B1-1_Cat_01"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        SetHints(c.hints);
        sent.clear();
        // The request goes to the handler without a press, so the purchase left pending by the
        // popup case does not hold back the cases after it.
        Request(Item("B1-1_Cat_01", 0.0f, 2.0f, c.hinted));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Hints(), c.hintsAfter);
    }
    sent.clear();
    // A null object means there is nothing to hint, so nothing is spent and no popup is asked for.
    Request(nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(HintButtonTest, PressesAskForAHintOnlyWhenTheButtonMayBeUsed) {
    // The plain case comes first: shown, input running, no focus and no pending purchase, so the
    // press goes through.
    button->Press();
    EXPECT_EQ(sent, std::vector<std::string>{"clicked"});

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    // Each case puts one obstacle in the way and then takes it away, so a refusal can be traced to
    // that obstacle alone.
    const Case refused[] = {
        {"input paused", [] { SetInput(InputSystem::InputState::Paused); },
         [] { SetInput(InputSystem::InputState::Started); }},
        {"hidden", [this] { button->Hide(); }, [this] { button->Show(); }},
        {"the buy-booster popup is open",
         [] { Signals::Get<::UI::Common::PopupOpened>().Dispatch(UI::ScreenId::BuyBoosterPopup); },
         [] { Signals::Get<::UI::Common::PopupClosed>().Dispatch(UI::ScreenId::BuyBoosterPopup); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Cleared after arranging, because pausing the input is itself recorded.
        sent.clear();
        button->Press();
        EXPECT_TRUE(sent.empty());
        c.undo();
        // The undo step can be recorded too, as "input Started", so the list is emptied again
        // before the press.
        sent.clear();
        button->Press();
        EXPECT_EQ(sent, std::vector<std::string>{"clicked"}) << "usable again";
    }
}

TEST_F(HintButtonTest, OnTheFirstLevelAPressAlwaysAsksAndCompletesTheTutorialsHintStep) {
    SetLevel(1);
    // The set-up showed the button on level 2. The focus is worked out only in Show, so it is
    // called again after the change of level.
    button->Show();
    EXPECT_TRUE(button->IsFocused()) << "the tutorial is pending";
    // Paused input and the focus would each refuse a press on a later level; on level 1 neither
    // does.
    SetInput(InputSystem::InputState::Paused);
    sent.clear();
    button->Press();
    EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "step ShowHint"}));
    EXPECT_FALSE(button->IsFocused());

    ::GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData::IsTutorialCompleted = true;
    // With the tutorial completed a press still asks for a hint, even with the input paused, but
    // no step is reported.
    sent.clear();
    button->Press();
    EXPECT_EQ(sent, std::vector<std::string>{"clicked"});
}

TEST_F(HintButtonTest, OnePressWithoutHintsOpensOnePopupUntilItAnswersAndAPurchasePausesInputAroundItsFlyIn) {
    // Hints cost on level 2, so with 0 owned the first request goes to the popup.
    SetHints(0);
    // The map's answer to each press.
    subscriptions.push_back(Signals::Get<Gameplay::HintClicked>().Subscribe(
        [this] { Request(Item("B1-1_Cat_01", 0.0f, 2.0f)); }));
    button->Press();
    // No PopupOpened is sent here, so it is the pending purchase and not the focus that refuses
    // this second press.
    button->Press();
    EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "buy booster"})) << "locked until the popup answers";

    // Asserted, because calling an empty std::function would throw.
    ASSERT_TRUE(purchase);
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the line is beta-only
    sent.clear();
    // The button only checks that the count is above zero and books no hints from it, so 7 stands
    // for any positive answer.
    purchase(7);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"input Paused", "anim started", "input Started", "anim finished"}));
    EXPECT_TRUE(log.Contains("Switching InputState to Started !"));

    sent.clear();
    button->Press();
    // Only the first entry is compared: the count is still 0, so the same press also asks for the
    // popup again and leaves that request open.
    EXPECT_EQ(sent.front(), "clicked") << "usable after the answer";

    // A request that is never answered ends with its popup or with the next level start.
    for (const auto& release : std::vector<std::function<void()>>{
             [] { Signals::Get<::UI::Common::PopupClosed>().Dispatch(UI::ScreenId::BuyBoosterPopup); },
             [] { Signals::Get<Gameplay::GameplayStarted>().Dispatch(nullptr); }}) {
        SetHints(0);
        // In the first round this press is refused, since the request opened above is still
        // waiting, and the release ends that one. In the second round the press opens a request of
        // its own.
        button->Press();
        release();
        sent.clear();
        button->Press();
        // Both entries must be there: "clicked" shows that the lock is gone, and "buy booster"
        // that a new request was opened.
        EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "buy booster"}));
        // An answer of 0 ends the request just opened, so the next round starts with the button
        // unlocked.
        purchase(0);
    }

    // A popup that grants nothing, or answers while the button is hidden, changes no input state.
    for (const bool hidden : {false, true}) {
        if (hidden) button->Hide();
        sent.clear();
        // Each round tests one condition alone: 0 hints while the button is shown, then 3 hints
        // while it is hidden. The callback is the last one recorded and can be called more than
        // once.
        purchase(hidden ? 3 : 0);
        EXPECT_TRUE(sent.empty());
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::HintSystem
