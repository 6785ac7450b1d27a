/*
 * A test fixture that builds the game's screens in a real frame and plays the part of whatever
 * would receive the popups' requests. SetUp creates the managers, then the frame, then the
 * listeners, and steps one frame. From there a test opens a window and taps buttons by name, then
 * compares the lines in `sent`. Requests that expect an answer also leave their request or
 * callback in a list, and nothing further happens until the test calls it. TearDown fails the test
 * if an error was logged.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "composition/boot/GameScenes.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/offers/BannerOfferManager.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAdRequest.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"
#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::LevelFail::Testing {

// The game's screens in a frame made from the committed settings, beside the keep-playing manager (it
// moves the continue tiers) and the banner offer manager, with every request the level-fail popups send
// recorded as a line. The ad requests and the lives grants are held until a test answers them, as the binding
// and the application object would.
class LevelFailTestScene : public Engine::Testing::EngineTest {
protected:
    // The application object as the offer strip finds it: its managers initialised, the banner offer
    // manager registered.
    class OffersApp : public GameSystem::Managers::AppManagerBase {
    public:
        // Has to be set before Awake, which takes the dynamic type of the object it points to; on
        // a null pointer that typeid would throw.
        GameSystem::Modules::BannerOfferSystem::BannerOfferManager* offers = nullptr;

    protected:
        // Fills in the base's state directly and does not call the base Awake. With instance_ set,
        // code that asks for the application object finds this one.
        void Awake() override {
            instance_ = this;
            managers_[std::type_index(typeid(*offers))] = offers;
            isAllManagersInitialized_ = true;
        }
    };

    void SetUp() override {
        EngineTest::SetUp();
        {
            // The `offers` pointer is assigned only after AddComponent has returned, while Awake
            // reads it, so the build scope must hold Awake back until the pointer is in place.
            Engine::Lifecycle::BuildScope build;
            auto* offers = Engine::GameObject::Create("BannerOfferManager")
                               ->AddComponent<GameSystem::Modules::BannerOfferSystem::BannerOfferManager>();
            Engine::GameObject::Create("AppManager")->AddComponent<OffersApp>()->offers = offers;
        }
        Startup::GameScenes::RegisterScreenTemplates();
        frame = Vantor::UIFramework::UISettings::Load()->CreateUIInstance(true);
        // A fatal failure here leaves SetUp at once and the test body is skipped, so no test runs
        // with a null frame.
        ASSERT_NE(frame, nullptr);
        Engine::GameObject::Create("KeepPlayingManager")
            ->AddComponent<GameSystem::KeepPlaying::KeepPlayingManager>();
        // Listening starts after the frame and the managers exist, so signals sent while they were
        // being created are not in `sent`, but those of the first frame are.
        Record();
        StepFrame();
    }
    void TearDown() override {
        // An EXPECT, not an ASSERT, so that the base TearDown below still runs when an error was
        // logged.
        EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, "")) << "a normal run logs no error";
        EngineTest::TearDown();
    }

    // Each listener writes its line at the moment of the dispatch, so `sent` keeps the order
    // across all kinds of request.
    void Record() {
        using namespace GameSystem::Gameplay;
        using Vantor::Utils::Signals;
        // LevelFailRequests::Retry comes out as "start start Retry": the prefix, the action
        // detail, then the start type.
        On(Signals::Get<::Common::RequestGameplayStartAction>(),
           [this](const std::shared_ptr<GameplayStartActionData>& data) {
               sent.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                              Engine::ToString(data->StartType()));
           });
        // Only the action detail is written, so GoHomeAfterFail gives "home fail".
        On(Signals::Get<GoToHome>(), [this](const std::shared_ptr<GameplayHomeActionData>& data) {
            sent.push_back("home " + Engine::ToString(data->ActionDetail()));
        });
        On(Signals::Get<::Common::RequestLevelWrapUp>(), [this] { sent.push_back("wrap-up"); });
        On(Signals::Get<::Common::ConsumableConsumed>(),
           [this](const auto& meta, const auto& diff) { sent.push_back("spend " + Describe(*meta, *diff)); });
        // Nothing is granted here. Calling the kept callback with true makes the sender dispatch
        // its announcement, which adds a "given" line; false adds none.
        On(Signals::Get<::Common::ConsumableEarned>(),
           [this](const auto& meta, const auto& diff, auto onResult) {
               sent.push_back("grant " + Describe(*meta, *diff));
               grants.push_back(std::move(onResult));
           });
        On(Signals::Get<::Common::ConsumableEarnedGiven>(),
           [this](const auto& meta, const auto& diff) { sent.push_back("given " + Describe(*meta, *diff)); });
        // The request is copied into the list, completion included, so a test can answer it late,
        // twice or not at all.
        On(Signals::Get<::Common::RequestPotentialInterstitialAd>(),
           [this](const SDKBinding::Ads::InterstitialAdRequest& request) {
               sent.push_back("interstitial " + Engine::ToString(request.AdOrigin));
               interstitials.push_back(request);
           });
        On(Signals::Get<::Common::RequestRewardedAd>(),
           [this](const SDKBinding::Ads::RewardedAdRequest& request) {
               sent.push_back("rewarded " + Engine::ToString(request.AdOrigin) + " " +
                              Engine::ToString(request.ScreenId));
               rewardeds.push_back(request);
           });
        On(Signals::Get<::UI::Common::OpenStorePopup>(),
           [this](ScreenId caller, std::function<void()> afterPurchase) {
               sent.push_back("store " + Engine::ToString(caller));
               storeActions.push_back(std::move(afterPurchase));
           });
    }

    // "Gold 250 keep_playing" (the item, the amount, the change's action; "animated" when it flies).
    static std::string Describe(const GameSystem::Data::RewardSignalMeta& meta,
                                const GameSystem::Data::DiffInfo& diff) {
        // A reward that is missing or not a consumable prints as "?" instead of an item and an
        // amount. RefillLives with two lives missing reads "Health 2 refill_health".
        const auto* reward =
            dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(meta.RewardData().get());
        std::string text = reward != nullptr
                               ? Engine::ToString(reward->ItemType()) + " " + std::to_string(reward->Amount())
                               : std::string("?");
        text += " " + Engine::ToString(diff.diffReasonAction);
        return meta.PreventAnimation() ? text : text + " animated";
    }

    // Opens the window and lets its drop-in end.
    void Open(const std::string& id) {
        // A failed ASSERT returns from this helper only, so the calling test goes on unless it
        // checks for the failure itself.
        ASSERT_TRUE(frame->OpenWindow(id));
        StepSeconds(1.0f);
    }
    // Taps the button and lets the tap land; false, with the driver's reason, when it takes no tap.
    testing::AssertionResult Click(const std::string& button) {
        const auto result = Engine::UI::UiDriver::Click(button);
        if (!result) return testing::AssertionFailure() << result.error;
        // Returning right after the click could let a test look before the press was handled,
        // hence the few frames.
        StepFrames(3);
        return testing::AssertionSuccess();
    }
    // Asks for the whole chain of parents to be active, so a button in a hidden panel is not
    // shown. A path that finds nothing is false as well.
    static bool Shown(const std::string& path) {
        const auto found = Engine::UI::UiDriver::Find(path);
        return found && found.object->ActiveInHierarchy();
    }
    // The path has to name the object that carries the CustomButton itself, as the component is
    // used without a check. An unknown path gives false.
    static bool Interactable(const std::string& path) {
        const auto found = Engine::UI::UiDriver::Find(path);
        return found && found.object->GetComponent<Buttons::CustomButton>()->IsInteractable();
    }
    // An empty string means that no window is current.
    std::string CurrentWindow() const {
        const auto* window = frame->WindowLayer()->CurrentWindow();
        return window != nullptr ? window->ScreenIdAsString() : std::string();
    }
    void CloseAll() {
        frame->CloseAllWindows(false);
        StepSeconds(1.0f);
    }

    // Takes a listener for any signal type and keeps the returned subscription with the fixture,
    // whose members the listeners write to.
    template <class Source, class F>
    void On(Source& source, F&& listener) {
        subscriptions.push_back(source.Subscribe(std::forward<F>(listener)));
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    std::vector<std::string> sent;
    // Held requests in the order they arrived, so the first "interstitial" line belongs to index
    // 0.
    std::vector<SDKBinding::Ads::InterstitialAdRequest> interstitials;
    std::vector<SDKBinding::Ads::RewardedAdRequest> rewardeds;
    // One callback for each "grant" line, in the same order; the argument tells whether the grant
    // was applied.
    std::vector<std::function<void(bool)>> grants;
    std::vector<std::function<void()>> storeActions;
    // Declared last and so destroyed first, before the lists its listeners push into.
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace UI::Popups::LevelFail::Testing
