/*
 * Gives tests of the shared popups a running UI frame and a recorder for the signals the popups
 * send. SetUp registers the templates, creates the frame, sets 300 gold and then subscribes; a
 * test opens a popup with Open, presses with Click and compares TakeSent with the lines it
 * expects. The recorder also plays the other side of some signals: it takes gold off, answers
 * grants and keeps store callbacks and interstitial requests for the test to use later. The free
 * functions read or fetch a widget by its path in the object tree.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/GoldItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "screens/popups/shared/SharedPopupTemplates.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Shared::Testing {

using Strings = std::vector<std::string>;

// The button at the path, to press it however it is reached (a locked button refuses the driver's
// click).
inline Buttons::CustomButton& Button(const std::string& path) {
    // The path must name an existing object with a CustomButton; neither lookup is checked before
    // it is dereferenced.
    return *Engine::UI::UiDriver::Find(path).object->GetComponent<Buttons::CustomButton>();
}
inline bool Interactable(const std::string& path) {
    return Button(path).Interactable();
}
// Reads the object's own active flag, so a hidden parent does not make this false.
inline bool Shown(const std::string& path) {
    return Engine::UI::UiDriver::Find(path).object->ActiveSelf();
}
inline std::string Text(const std::string& path) {
    return Engine::UI::UiDriver::Find(path).object->GetComponent<Engine::UI::TextLabel>()->Text();
}

// The shared popups in a frame built from settings that list them, with steered rewarded ads, held
// interstitials (`interstitials`, completed by the test) and an economy that applies gold spends and
// answers every grant with `grantSucceeds`. What the popups send lands in `sent`, in order.
class SharedPopupsTest : public Engine::Testing::EngineTest {
protected:
    // Passed as the second argument of each GoldItem made here.
    static constexpr int64_t kGoldBound = 1'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        // Templates come first, as the frame and the listed screens are looked up by name when the
        // instance is created.
        Vantor::UIFramework::UIFrameTemplate::Register();
        SharedPopupTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        // A popup added to the shared templates has to be listed here too before a test can open
        // it.
        for (const char* name :
             {"BuyBoosterPopup", "MoreLivesPopup", "ConfirmationPopup", "PlayerNoHealthPopup"})
            values.screensToRegister.emplace_back(name);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        ads.emplace();
        SetGold(300);
        // Subscribes after the frame is built and the gold is set, so `sent` starts without
        // anything dispatched by those steps.
        Record();
        StepFrame();
    }

    static void SetGold(int64_t gold) {
        GameSystem::SaveSystem::GlobalSaveData::Gold = GameSystem::Items::GoldItem(gold, kGoldBound);
    }
    static int64_t Gold() { return GameSystem::SaveSystem::GlobalSaveData::Gold->Amount(); }

    // Each handler first writes a line to `sent` and then acts, so the order of lines is the order
    // in which the signals arrived.
    void Record() {
        using Vantor::Utils::Signals;
        subscriptions.push_back(Signals::Get<::Common::ConsumableConsumed>().Subscribe(
            [this](const auto& meta, const auto& diff) {
                sent.push_back(Describe("consumed", meta, diff));
                // Only gold changes the balance: a spend of 100 from 300 leaves 200, while other
                // items are just recorded.
                if (Item(meta).ItemType() == GameSystem::Enum::ConsumableItemType::Gold)
                    SetGold(Gold() - Item(meta).Amount());
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](const auto& meta, const auto& diff, const std::function<void(bool)>& result) {
                // The grant is recorded whether it succeeds or not, and no balance changes here.
                sent.push_back(Describe("earned", meta, diff));
                // Answers inside the handler, so the sender's callback has run before its dispatch
                // is over. The callback must not be empty, as calling an empty std::function
                // throws.
                result(grantSucceeds);
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto& diff) { sent.push_back(Describe("given", meta, diff)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupOpened>().Subscribe(
            [this](ScreenId id) { sent.push_back("opened " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupClosed>().Subscribe(
            [this](ScreenId id) { sent.push_back("closed " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<UI::Common::OpenStorePopup>().Subscribe(
            [this](ScreenId caller, const std::function<void()>& purchase) {
                sent.push_back("store for " + Engine::ToString(caller));
                // Kept so that the test can complete the purchase when it likes; a second request
                // replaces the first.
                storePurchase = purchase;
            }));
        subscriptions.push_back(Signals::Get<::Common::RequestPotentialInterstitialAd>().Subscribe(
            [this](const SDKBinding::Ads::InterstitialAdRequest& request) {
                sent.push_back("interstitial " + Engine::ToString(request.AdOrigin) + " " +
                               Engine::ToString(request.ScreenId));
                // The request is stored unanswered, which lets a test look at the state while an
                // interstitial is still pending.
                interstitials.push_back(request);
            }));
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayStartAction>().Subscribe(
            [this](const std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>& data) {
                sent.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                               Engine::ToString(data->StartType()) + " " +
                               Engine::ToString(data->LevelBaseType()));
            }));
    }

    void Open(const char* id, std::shared_ptr<Vantor::UIFramework::IWindowProperties> properties = nullptr) {
        // Null properties select the overload that takes the id alone. A failed assertion leaves
        // only this helper, and the test body goes on.
        ASSERT_TRUE(properties != nullptr ? frame->OpenWindow(id, std::move(properties))
                                          : frame->OpenWindow(id));
        StepFrame();
    }
    void Click(const std::string& path) {
        const auto result = Engine::UI::UiDriver::Click(path);
        // A refused click fails the test with the driver's reason; use Button to press a locked
        // button.
        ASSERT_TRUE(result) << result.error;
        // Leaves a few frames for the effects of the press before the test looks at them.
        StepFrames(3);
    }
    bool IsOpen(const char* id) const { return frame->IsScreenOpened(id); }
    template <class T>
    T& Popup(const char* id) const {
        // The window must exist, as the pointer is dereferenced first; a window of another type
        // makes the reference cast throw std::bad_cast.
        return dynamic_cast<T&>(*frame->GetWindow(id));
    }
    // Hands over the lines and leaves the list empty, so each call returns only what was sent
    // since the one before.
    Strings TakeSent() { return std::exchange(sent, {}); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    std::optional<SDKBinding::Ads::StandInRewardedAds> ads;
    // Set to false before the press to test a refused grant.
    bool grantSucceeds = true;
    Strings sent;
    std::function<void()> storePurchase;
    std::vector<SDKBinding::Ads::InterstitialAdRequest> interstitials;
    // Declared after the fields that the handlers write to, and therefore destroyed before them.
    std::vector<Engine::Subscription> subscriptions;

private:
    static const GameSystem::Data::RewardData::ConsumableRewardData& Item(
        const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta) {
        // Throws std::bad_cast when the reward is not a consumable.
        return dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData&>(*meta->RewardData());
    }
    static std::string Describe(const std::string& what,
                                const std::shared_ptr<GameSystem::Data::RewardSignalMeta>& meta,
                                const std::shared_ptr<GameSystem::Data::DiffInfo>& diff) {
        // A silent spend of 100 gold gives "consumed Gold 100 " followed by reason/action; without
        // the silent flag, " animated" comes after the amount.
        return what + " " + Engine::ToString(Item(meta).ItemType()) + " " +
               std::to_string(Item(meta).Amount()) + (meta->PreventAnimation() ? "" : " animated") + " " +
               Engine::ToString(diff->diffReason) + "/" + Engine::ToString(diff->diffReasonAction);
    }
};

}  // namespace UI::Popups::Shared::Testing
