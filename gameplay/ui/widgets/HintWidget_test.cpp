/*
 * Drives a real hint widget through the game's signals and checks what it sends back, what it
 * spends and how it looks. A recorder turns the signals it listens to into short text lines in one
 * list, so a test can compare both content and order. A typical test sets level and hints, clears
 * the list, presses or dispatches, then compares. Purchases run through a callback caught from the
 * popup request, which the tests call later as if the popup had answered. Time moves when a test
 * steps it, so sweeps, slides and flights can be sampled at chosen moments.
 */
#include "gameplay/ui/widgets/HintWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRect.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/level/LevelObjectData.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/ui/widgets/HintUIItemTemplate.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Widgets {

namespace {

using GameSystem::InputSystem::InputState;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace Gameplay = GameSystem::Gameplay;

// The prepared hint widget of a level past the first, the application object applying spends and
// grants, and what the widget sends, in order.
class HintWidgetTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest {
protected:
    // Templates are registered before anything is instantiated from them, and the two hints are
    // set before Prepare. Record comes last, so signals sent while the widget is built and
    // prepared stay out of `sent`.
    void SetUp() override {
        WidgetTest::SetUp();
        Engine::GameObject::Create("AppManager")->AddComponent<GameSystem::Managers::AppManager>();
        SelectableItem::RegisterTemplate();
        HintUIItemTemplate::Register();
        SetHints(2);
        widget = HintWidget::Build(window);
        widget->Prepare();
        Record();
    }

    static SelectableItem* Item(const char* id, bool hinted = false) {
        auto* item = Engine::Templates::Instantiate<SelectableItem>(SelectableItem::TemplateName);
        item->OnGet();
        item->SetData({id,
                       GameSystem::RevovaZevuvi::ObjectType::Cat,
                       {0.0f, 0.0f, 0.0f},
                       {1.0f, 1.0f, 0.0f},
                       "B1-1_Cat_01_Outline",
                       "B1-1_Cat_01_Fill"},
                      "B1-1", false, false, hinted);
        return item;
    }
    // What the map answers to HintClicked.
    static void Request(SelectableItem* item) { Signals::Get<Gameplay::HintRequested>().Dispatch(item); }
    // Goes out as a signal, so the recorder logs it too; tests that pause or resume input clear
    // `sent` afterwards.
    static void SetInput(InputState state) { Signals::Get<::Common::InputStateChanged>().Dispatch(state); }
    static int64_t Hints() { return GlobalSaveData::Hint->Amount(); }
    std::string CountText() const { return widget->hintCountText->Text(); }
    // The map answering every press with a new object.
    void AnswerPresses() {
        // The answer is dispatched inside the click's own dispatch, so the spend or popup request
        // has happened when OnButtonClicked returns. Record subscribed to the click earlier, hence
        // "clicked" is expected ahead of what the answer causes.
        subscriptions.push_back(Signals::Get<Gameplay::HintClicked>().Subscribe([] { Request(Item("B1-1_Cat_02")); }));
    }
    // The buy-booster stand-in granting `count` hints through the callback, then showing the grant.
    void Buy(int32_t count) {
        // Calling an empty std::function would throw. The assertion leaves Buy but not the test
        // that called it.
        ASSERT_TRUE(purchase);
        // The balance rises before the widget hears of the purchase, so a label still at the old
        // count proves the widget is holding the new one back.
        SetHints(Hints() + count);
        purchase(count);
        // Follows the callback, when the fly-in has already begun; the seven-hint test expects the
        // label to stay at "0" in spite of it.
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(nullptr, nullptr);
    }

    void Record() {
        // Joins reason and action, giving for example "hint/hint_button". The listeners below copy
        // this lambda because they outlive the call to Record.
        const auto diffText = [](const std::shared_ptr<GameSystem::Data::DiffInfo>& diff) {
            return Engine::ToString(diff->diffReason) + "/" + Engine::ToString(diff->diffReasonAction);
        };
        subscriptions.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this, diffText](std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                             std::shared_ptr<GameSystem::Data::DiffInfo> diff) {
                sent.push_back("consumed " + std::to_string(meta->RewardData()->Amount()) + " " + diffText(diff));
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this, diffText](std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta,
                             std::shared_ptr<GameSystem::Data::DiffInfo> diff, std::function<void(bool)>) {
                sent.push_back("earned " + std::to_string(meta->RewardData()->Amount()) + " " + diffText(diff));
            }));
        // The suffix appears when the object is reported outside the view; a plain "used"
        // therefore also checks that the flag was false.
        subscriptions.push_back(Signals::Get<Gameplay::HintUsed>().Subscribe([this](bool outOfView, SelectableItem*) {
            sent.push_back(std::string("used") + (outOfView ? " out of view" : ""));
        }));
        subscriptions.push_back(Signals::Get<::UI::Common::OpenBuyBoosterPopup>().Subscribe(
            [this](std::function<void(int32_t)> onBought) {
                sent.push_back("buy booster");
                // Kept so a test can answer when it likes. A later request replaces it, and
                // calling it does not empty it.
                purchase = std::move(onBought);
            }));
        subscriptions.push_back(Signals::Get<Gameplay::HintClicked>().Subscribe([this] { sent.push_back("clicked"); }));
        subscriptions.push_back(Signals::Get<::Common::TutorialStepCompleted>().Subscribe(
            [this](GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType type) {
                sent.push_back("step " + Engine::ToString(type));
            }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](InputState state) { sent.push_back("input " + Engine::ToString(state)); }));
        subscriptions.push_back(
            Signals::Get<Gameplay::HintAnimStarted>().Subscribe([this] { sent.push_back("anim started"); }));
        subscriptions.push_back(
            Signals::Get<Gameplay::HintAnimFinished>().Subscribe([this] { sent.push_back("anim finished"); }));
    }

    HintWidget* widget = nullptr;
    std::vector<std::string> sent;
    std::function<void(int32_t)> purchase;
    // Declared last and so destroyed first, ahead of `sent` and `purchase`, which the listeners
    // write to.
    std::vector<Engine::Subscription> subscriptions;
};

// One widget serves the whole table; each case sets its own level and balance before preparing
// again.
TEST_F(HintWidgetTest, WhatARequestSendsAndSpends) {
    struct Case {
        const char* name;
        int64_t level;
        int64_t hints;
        bool hinted;
        std::vector<std::string> sent;
        int64_t hintsAfter;
        const char* countText;
        bool plusShown;
    };
    // A hint that costs nothing is still booked as one earned and one consumed, so the balance
    // ends where it began: on level 1, 3 + 1 - 1 = 3.
    const std::vector<std::string> freeHint = {"earned 1 gameplay/buy_hint_rewarded",
                                               "consumed 1 gameplay/buy_hint_rewarded", "used"};
    // An owned hint is paid for first, then goes through the same earn-and-consume pair: 2 - 1 + 1
    // - 1 = 1.
    std::vector<std::string> spent = {"consumed 1 hint/hint_button"};
    spent.insert(spent.end(), freeHint.begin(), freeHint.end());
    const Case cases[] = {
        {"two owned: one spent", 2, 2, false, spent, 1, "1", false},
        {"the last one", 2, 1, false, spent, 0, "0", true},
        {"level 1 is free", 1, 3, false, freeHint, 3, "∞", false},
        {"none left opens the buy-booster popup", 5, 0, false, {"buy booster"}, 0, "0", true},
        {"an object hinted before is shown again", 5, 2, true, {"used"}, 2, "2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        SetHints(c.hints);
        widget->Prepare();  // a second Prepare of the level: still one listener
        sent.clear();
        Request(Item("B1-1_Cat_01", c.hinted));
        // The whole list is compared, so a listener left over from the earlier Prepare would show
        // up as repeated lines.
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Hints(), c.hintsAfter);
        EXPECT_EQ(CountText(), c.countText);
        // The plus and the count exclude each other: the plus stands in for the count once the
        // balance is 0.
        EXPECT_EQ(widget->plusView->ActiveSelf(), c.plusShown);
        EXPECT_EQ(widget->countView->ActiveSelf(), !c.plusShown);
    }
    widget->Dispose();
    sent.clear();
    Request(Item("B1-1_Cat_01"));
    EXPECT_TRUE(sent.empty()) << "disposed";
}

TEST_F(HintWidgetTest, APressOfTheShownWidgetAsksOnlyWhenItMayBeUsed) {
    widget->Show();
    // Longer than the slide-in, which has ended by 0.35 s, so the click meets a view at rest.
    StepSeconds(0.4f);
    // Goes through the real button by name, which checks its wiring; the cases below call the
    // handler directly.
    ASSERT_TRUE(Engine::UI::UiDriver::Click("HintWidget"));
    StepFrames(2);
    EXPECT_EQ(sent, std::vector<std::string>{"clicked"}) << "the widget's own button";

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    // Each case undoes its own block, so the next one starts from a usable button.
    const Case refused[] = {
        {"input paused", [] { SetInput(InputState::Paused); }, [] { SetInput(InputState::Started); }},
        {"the buy-booster popup is open",
         [] { Signals::Get<::UI::Common::PopupOpened>().Dispatch(::UI::ScreenId::BuyBoosterPopup); },
         [] { Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::BuyBoosterPopup); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Clearing after the arrangement matters: pausing has itself just added "input Paused".
        sent.clear();
        widget->OnButtonClicked();
        EXPECT_TRUE(sent.empty());
        c.undo();
        sent.clear();
        widget->OnButtonClicked();
        EXPECT_EQ(sent, std::vector<std::string>{"clicked"}) << "usable again";
    }
}

TEST_F(HintWidgetTest, OnTheFirstLevelAPressAlwaysAsksAndCompletesTheTutorialsHintStep) {
    // Prepare already ran in SetUp and is not repeated, so the widget must notice the new level
    // when shown or pressed.
    SetLevel(1);
    RevovaZevuviSaveData::IsTutorialCompleted = false;
    widget->Show();
    EXPECT_TRUE(widget->IsFocused()) << "the tutorial is pending";
    // On later levels a paused input refuses the press; here it must still get through.
    SetInput(InputState::Paused);
    sent.clear();
    widget->OnButtonClicked();
    EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "step ShowHint"}));
    EXPECT_FALSE(widget->IsFocused());

    RevovaZevuviSaveData::IsTutorialCompleted = true;
    sent.clear();
    widget->OnButtonClicked();
    // Input is still paused, so this also shows that the first level's exemption does not depend
    // on the tutorial being unfinished.
    EXPECT_EQ(sent, std::vector<std::string>{"clicked"});
}

TEST_F(HintWidgetTest, APurchaseIsRequestedOnceUntilItsAnswerTheCloseOrTheNextStart) {
    SetHints(0);
    AnswerPresses();
    widget->OnButtonClicked();
    widget->OnButtonClicked();
    // The second press adds nothing, not even "clicked": the lock stops it before the map is
    // asked.
    EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "buy booster"})) << "locked until the popup answers";
    EXPECT_TRUE(widget->IsPurchasePending());

    // Four independent ways out of the lock. An answer of 0 counts as an answer, although nothing
    // was bought.
    const std::function<void()> releases[] = {
        [this] { purchase(0); },
        [] { Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::BuyBoosterPopup); },
        [] { Signals::Get<Gameplay::GameplayStarted>().Dispatch(nullptr); },
        [] { Signals::Get<Gameplay::GameplayContinued>().Dispatch(nullptr); },
    };
    // The first press of a round proves the lock was released, the second that it closed again.
    // That also leaves a pending purchase for the next release to end.
    for (const auto& release : releases) {
        release();
        sent.clear();
        widget->OnButtonClicked();
        widget->OnButtonClicked();
        EXPECT_EQ(sent, (std::vector<std::string>{"clicked", "buy booster"}));
    }
}

TEST_F(HintWidgetTest, SevenBoughtFlyFiveAndInputComesBackWhenTheFifthLands) {
    SetHints(0);
    // Prepares again so the label starts from 0 instead of the 2 set in SetUp.
    widget->Prepare();
    widget->Show();
    AnswerPresses();
    widget->OnButtonClicked();
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the line is beta-only
    sent.clear();
    Buy(7);
    // No frame has passed since Buy, so the pause and the start signal come straight from the
    // callback.
    EXPECT_EQ(sent, (std::vector<std::string>{"input Paused", "anim started"}));
    EXPECT_FALSE(widget->Button()->Interactable());
    EXPECT_EQ(CountText(), "0") << "the grant shows when the hints land";

    size_t mostFlying = 0;
    // The running routine counts as one, since there may be moments with no item in the air while
    // more are due. The limit of 180 frames keeps a fly-in that never ends from hanging the test.
    for (int frame = 0; frame < 180 && widget->FlyingItemCount() + (widget->IsFlyInRunning() ? 1 : 0) > 0; ++frame) {
        mostFlying = std::max(mostFlying, widget->FlyingItemCount());
        // Two lines mean input has not come back yet, and until then the label must not show the
        // purchase.
        if (widget->FlyingItemCount() > 0 && sent.size() == 2) {
            EXPECT_EQ(CountText(), "0");
        }
        StepFrame();
    }
    // Five in the air at once means the first has not landed when the fifth sets off.
    EXPECT_EQ(mostFlying, 5u);
    EXPECT_EQ(widget->FlyingItemCount(), 0u);
    // The closing pair appears once, not per landing, and input returns before the finish is
    // announced.
    EXPECT_EQ(sent, (std::vector<std::string>{"input Paused", "anim started", "input Started", "anim finished"}));
    // The label takes the full balance of 7, not the number of items that flew.
    EXPECT_EQ(CountText(), "7");
    EXPECT_TRUE(widget->Button()->Interactable());
    EXPECT_TRUE(log.Contains("Switching InputState to Started !"));
    // Gives the landed items a frame to leave the hierarchy before the children are counted.
    StepFrame();
    EXPECT_TRUE(widget->GetTransform()->Children().size() == 1u) << "only the view is left";

    // An answer while the widget is hidden, or of nothing bought, flies nothing.
    for (const bool hidden : {false, true}) {
        if (hidden) widget->GetGameObject()->SetActive(false);
        sent.clear();
        // Reuses the callback caught earlier: first 0 bought while visible, then 3 bought while
        // hidden.
        purchase(hidden ? 3 : 0);
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(widget->IsFlyInRunning());
    }
}

TEST_F(HintWidgetTest, AFlyInStoppedByTheLevelsEndOrWithoutItsTemplateStillGivesTheButtonBack) {
    SetHints(0);
    widget->Show();
    AnswerPresses();
    widget->OnButtonClicked();
    Buy(3);
    // Long enough for an item to be in the air, short enough that the fly-in is still unfinished.
    StepSeconds(0.2f);
    ASSERT_GT(widget->FlyingItemCount(), 0u);
    widget->Dispose();
    EXPECT_EQ(widget->FlyingItemCount(), 0u);
    EXPECT_FALSE(widget->IsFlyInRunning());
    EXPECT_TRUE(widget->Button()->Interactable());
    // Leaves ample time for a surviving flight to land, which would add lines after "anim
    // started".
    StepSeconds(1.5f);
    EXPECT_EQ(sent.back(), "anim started") << "nothing lands after the end";

    // A missing item view: every hint lands at once, with an error line.
    Engine::Templates::Reset();
    // Dispose ended the widget's listening, so it has to be prepared before it can answer another
    // request.
    widget->Prepare();
    SetHints(0);
    widget->OnButtonClicked();
    sent.clear();
    Buy(2);
    StepSeconds(0.5f);
    // With no item to fly, the full sequence is still sent; otherwise input would stay paused.
    EXPECT_EQ(sent, (std::vector<std::string>{"input Paused", "anim started", "input Started", "anim finished"}));
    EXPECT_TRUE(log.Contains("HintUIItem"));
    EXPECT_TRUE(widget->Button()->Interactable());
}

// The glow strip sweeps from x -130: the highlight's sweep is 0.7 s long and linear.
TEST_F(HintWidgetTest, TheHighlightSweepsAfter15SecondsThenEvery16point2AndAPressRestartsItsWait) {
    const auto glowX = [this] { return widget->glowView->AnchoredPosition().x; };
    const auto glowShown = [this] { return widget->glowView->GetGameObject()->ActiveSelf(); };
    widget->Show();
    StepSeconds(14.9f);
    EXPECT_FALSE(glowShown());
    // Now at 15.35 s, 0.35 s into the sweep: -130 + 260 * 0.35 / 0.7 = 0. The tolerance of 10 is
    // about 0.027 s of travel.
    StepSeconds(0.1f + 0.35f);
    EXPECT_TRUE(glowShown());
    EXPECT_NEAR(glowX(), 0.0f, 10.0f) << "half way through the sweep";
    // Stops at 31.15 s, just before the second sweep is due at 15 + 16.2 = 31.2 s.
    StepSeconds(31.15f - 15.35f);
    // At rest at one end or the other, not sweeping yet.
    EXPECT_FLOAT_EQ(std::abs(glowX()), 130.0f) << "between sweeps";
    // Reaches 31.55 s, again 0.35 s into a sweep.
    StepSeconds(0.4f);
    EXPECT_NEAR(glowX(), 0.0f, 10.0f) << "the second sweep, 16.2 s after the first";

    // A press: the next sweep comes a whole wait later.
    StepSeconds(1.0f);
    widget->OnButtonClicked();
    EXPECT_FALSE(glowShown());
    // The press came at 32.55 s, so this is 47.45 s. Without a restart the third sweep would have
    // begun at 31.2 + 16.2 = 47.4 s and the strip would be showing.
    StepSeconds(14.9f);
    EXPECT_FALSE(glowShown());
    StepSeconds(0.45f);
    EXPECT_NEAR(glowX(), 0.0f, 10.0f);

    // Switched off remotely, neither the showing nor a press starts it.
    GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig::HintHighlightActive = false;
    // Hidden and shown again because the highlight running from before would otherwise hide
    // whether Show respects the switch.
    widget->Hide();
    widget->Show();
    widget->OnButtonClicked();
    EXPECT_FALSE(widget->IsHighlightRunning());
}

TEST_F(HintWidgetTest, TheFirstLevelTutorialGlowsUntilItCompletes) {
    SetLevel(1);
    RevovaZevuviSaveData::IsTutorialCompleted = false;
    widget->Prepare();
    widget->Show();
    EXPECT_TRUE(widget->IsFocused());
    StepSeconds(0.35f);
    EXPECT_TRUE(widget->IsGlowRunning());
    // The tutorial's glow and the periodic highlight share one strip, so the highlight must stay
    // off while the glow runs.
    EXPECT_FALSE(widget->IsHighlightRunning());
    EXPECT_TRUE(widget->glowView->GetGameObject()->ActiveSelf());

    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    EXPECT_FALSE(widget->IsGlowRunning());
    EXPECT_FALSE(widget->glowView->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(widget->IsFocused());
}

TEST_F(HintWidgetTest, TheStoreAreaOverTheBuyBoosterPopupTakesTheFocusAndGivesItBack) {
    const auto open = [](::UI::ScreenId id) { Signals::Get<::UI::Common::PopupOpened>().Dispatch(id); };
    // Another popup opening must not bring the focus; the next step shows that the buy-booster
    // popup does.
    open(::UI::ScreenId::StorePopup);
    EXPECT_FALSE(widget->IsFocused());
    open(::UI::ScreenId::BuyBoosterPopup);
    EXPECT_TRUE(widget->IsFocused());
    Signals::Get<::UI::Common::RequestIndependentUIShow>().Dispatch("StoreArea", nullptr);
    EXPECT_FALSE(widget->IsFocused());
    Signals::Get<::UI::Common::RequestIndependentUIHide>().Dispatch("StoreArea");
    EXPECT_TRUE(widget->IsFocused());
    Signals::Get<::UI::Common::PopupClosed>().Dispatch(::UI::ScreenId::BuyBoosterPopup);
    EXPECT_FALSE(widget->IsFocused());
    // Hiding the store restores focus only while the buy-booster popup is open beneath it, and
    // that was just closed.
    Signals::Get<::UI::Common::RequestIndependentUIHide>().Dispatch("StoreArea");
    EXPECT_FALSE(widget->IsFocused()) << "no popup under the store";
}

TEST_F(HintWidgetTest, ShowSlidesTheViewInFromBeyondItsPlaceAndHideSlidesItOutAndHides) {
    // Read before Show, which moves the view at once to the mirrored place: a rest of 100 would
    // start at -100.
    const float rest = widget->view->AnchoredPosition().x;
    widget->Show();
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().x, -rest);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().x, rest);
    widget->Hide();
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(widget->view->AnchoredPosition().x, -rest);
    // Deactivation belongs to the end of the slide-out, so the state is checked after 0.25 s, not
    // right after Hide.
    EXPECT_FALSE(widget->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(widget->IsHighlightRunning());
}

}  // namespace

}  // namespace UI::Widgets
