#pragma once

// Test support for the offers: the purchase layer over the booted SDK (every layout product offered
// at its price), an application object with the unlock manager and the three offer managers, started
// as the loading's end starts them, and a frame with the no-ads and limited-offer popups. The player
// is at `level` when the managers start.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/time/TimeManagerHelper.h"
#include "economy/offers/BannerOfferManager.h"
#include "economy/offers/LimitedOfferManager.h"
#include "economy/offers/NoAdsManager.h"
#include "economy/purchasing/PurchaseTestFixture.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/unlock/UnlockManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "screens/popups/offers/OfferPopupTemplates.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace UI::Popups::Offers::Testing {

class OffersTest : public GameSystem::Modules::InAppPurchasing::Testing::PurchaseTest {
protected:
    using LimitedOfferManager = GameSystem::Modules::LimitedOffer::LimitedOfferManager;
    using NoAdsManager = GameSystem::Modules::NoAds::NoAdsManager;
    using BannerOfferManager = GameSystem::Modules::BannerOfferSystem::BannerOfferManager;

    void SetUp() override {
        PurchaseTest::SetUp();
        StartPurchaseLayer();
        WaitForStore();
        // The fetched remote values land first, so that a test's own values are the last word.
        const auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig();
        for (int frame = 0; frame < 300 && !remote->IsRemoteFetched(); ++frame) Step();
        ASSERT_TRUE(remote->IsRemoteFetched());
        FinishLoading();
        OfferLayout();
        subscriptions_.push_back(
            Vantor::Utils::Signals::Get<::Common::NoAdsPurchased>().Subscribe([this] { ++noAdsPurchased; }));
        subscriptions_.push_back(
            Vantor::Utils::Signals::Get<GameSystem::Gameplay::HintAmountUpdated>().Subscribe(
                [this] { ++hintRefreshes; }));
    }

    // The application object with its managers, started at that level.
    void StartManagers(int64_t level = 6) {
        GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(level);
        {
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject::Create("TimeManagerHelper")->AddComponent<::Common::TimeManagerHelper>();
            Engine::GameObject* app = Engine::GameObject::Create("AppManager");
            Engine::Transform* parent = app->GetTransform();
            Engine::GameObject::Create("UnlockManager", parent)
                ->AddComponent<GameSystem::UnlockSystem::UnlockManager>();
            noAds = Engine::GameObject::Create("NoAdsManager", parent)->AddComponent<NoAdsManager>();
            limitedOffer = Engine::GameObject::Create("LimitedOfferManager", parent)
                               ->AddComponent<LimitedOfferManager>();
            bannerOffer =
                Engine::GameObject::Create("BannerOfferManager", parent)->AddComponent<BannerOfferManager>();
            app->AddComponent<GameSystem::Managers::AppManager>();
        }
        Step();
        for (GameSystem::Managers::IManager* manager : Managers()) manager->OnRemoteConfigLoaded();
        for (GameSystem::Managers::IManager* manager : Managers()) manager->Initialize();
        Step();
    }

    // The frame with both offer popups.
    void BuildFrame() {
        Vantor::UIFramework::UIFrameTemplate::Register();
        OfferPopupTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef("LimitedOfferPopup");
        values.screensToRegister = {Engine::TemplateRef("NoAdsPopup")};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        Step();
    }

    void Open(const std::string& popup) {
        ASSERT_TRUE(frame->OpenWindow(popup));
        StepRealSeconds(0.5f);
    }

    // Taps the button and lets the tap land.
    testing::AssertionResult Click(const std::string& button) {
        const auto result = Engine::UI::UiDriver::Click(button);
        if (!result) return testing::AssertionFailure() << result.error;
        Step(3);
        return testing::AssertionSuccess();
    }

    static int64_t Gold() { return GameSystem::SaveSystem::GlobalSaveData::Gold->Amount(); }
    // The purchase requests of the timeline.
    std::vector<std::string> Purchases() const {
        std::vector<std::string> requests;
        for (const std::string& line : timeline)
            if (line.starts_with("Purchase ")) requests.push_back(line);
        return requests;
    }

    NoAdsManager* noAds = nullptr;
    LimitedOfferManager* limitedOffer = nullptr;
    BannerOfferManager* bannerOffer = nullptr;
    Vantor::UIFramework::UIFrame* frame = nullptr;
    int noAdsPurchased = 0;
    int hintRefreshes = 0;

private:
    std::vector<GameSystem::Managers::IManager*> Managers() const {
        return {noAds, limitedOffer, bannerOffer};
    }

    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace UI::Popups::Offers::Testing
