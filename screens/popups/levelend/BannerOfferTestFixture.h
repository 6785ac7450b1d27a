#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/time/TimeManagerHelper.h"
#include "economy/offers/BannerOfferManager.h"
#include "economy/store/BannerOfferBundleItem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestTree.h"
#include "features/offers/BannerOfferRemoteConfig.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/BannerOfferUITemplate.h"
#include "screens/popups/levelend/OfferBannersScrollRect.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/IAPNoAdsSave.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Popups::LevelFail::Testing {

// The offer strip at the centre of a 1080x1920 screen (its pages span x 90..990 around y 1000), over a
// booted SDK (whose purchase manager says whether the player owns no-ads) and an application object
// with the banner offer manager, on 1/60 s frames.
class BannerOfferTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    static constexpr float kPagesY = 1000.0f;

    void SetUp() override {
        SdkTest::SetUp();
        Boot();
        Step(3);
        Engine::Platform::SetScreenSize(1080, 1920);
        BannerOfferUITemplate::Register();
        {
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject::Create("TimeManagerHelper")->AddComponent<::Common::TimeManagerHelper>();
            Engine::GameObject* app = Engine::GameObject::Create("AppManager");
            Engine::GameObject::Create("BannerOfferManager", app->GetTransform())
                ->AddComponent<GameSystem::Modules::BannerOfferSystem::BannerOfferManager>();
            app->AddComponent<GameSystem::Managers::AppManager>();
        }
        canvas = Engine::UI::Testing::MakeCanvas("Canvas");
        Vantor::Utils::Signals::Get<::Common::AllManagersInitialized>().Dispatch();
        StepFrame();
    }

    // Built in one build, as the fail popup's template builds it; `place` runs before the strip wakes.
    template <class Place>
    BannerOfferUIController* BuildStrip(Place place) {
        Engine::Lifecycle::BuildScope build;
        BannerOfferUIController* built = BannerOfferUITemplate::Build(canvas->GetTransform());
        place(*built);
        return built;
    }
    BannerOfferUIController* BuildStrip() {
        return BuildStrip([](BannerOfferUIController&) {});
    }

    // The pack is granted for good; a case without it starts from a fresh account.
    static void SetOwnsNoAds(bool owns) {
        if (owns)
            Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP()->GrantNoAds();
        else
            Kelmwick::DaduzidozURE::Core::IAP::IAPNoAdsSave::IsNoAdsOwned = false;
    }

    static std::vector<std::string> Products(const BannerOfferUIController& strip) {
        std::vector<std::string> ids;
        for (const auto& offer : strip.ActiveOffers()) ids.push_back(offer->ProductId());
        return ids;
    }
    static OfferBannersScrollRect& Pager(const BannerOfferUIController& strip) {
        return *strip.failOfferScrollRect.Get();
    }
    static float PageX(const BannerOfferUIController& strip) {
        return Pager(strip).scrollRect->NormalizedPosition().x;
    }

    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace UI::Popups::LevelFail::Testing
