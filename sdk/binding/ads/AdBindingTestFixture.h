#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/LevelItem.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppState.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/SaveManagerHelper.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/StaticClass.h"
#include "gameplay/unlock/UnlockManager.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/ads/AdRemoteConfig.h"
#include "sdk/binding/ads/AdSaveData.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdManager.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/RewardedAdRequest.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Ads::Testing {

// The binding over a booted SDK on its dummy ad platform without its views (a show is over within the
// call: an interstitial is shown and closed, a rewarded ad closes after its reward) with no interstitial
// cooldown, beside the unlock manager and the game's auto-save, on half-second frames. Records what
// the binding announces and what reached the SDK.
class AdBindingTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    using AppState = GameSystem::Managers::AppState;
    using Signals = Vantor::Utils::Signals;

    void SetUp() override {
        SdkTest::SetUp();
        StartRun();
    }

    void StartRun() {
        SetFrameStep(0.5f);
        ::Common::AppLog::SetLogLevel(::Common::LogLevel::Debug);
        for (auto& module : Settings()->packageImportSettings.modules)
            if (module.type == Kelmwick::DaduzidozURE::Core::ModuleType::Ad) module.toggle = false;
        Settings()->DiscardInterstitialCooldown = true;
        Settings()->ShowDummyAds = false;
        Engine::EnsureRegistered<AdSaveData, AdRemoteConfig>();
        Boot();
        Engine::GameObject::Create("SaveManagerHelper")
            ->AddComponent<GameSystem::SaveSystem::SaveManagerHelper>();
        Step(3);
        Engine::GameObject::Create("UnlockManager")->AddComponent<GameSystem::UnlockSystem::UnlockManager>();
        Record();
        binding = Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    }

    // The next launch on the same device; `beforeStart` runs on the fresh engine (to set the clock).
    void NextRun(const std::function<void()>& beforeStart = {}) {
        binding = nullptr;
        subscriptions.clear();
        banner.clear();
        answered.clear();
        sdkInterstitials.clear();
        refreshes = 0;
        Restart();
        if (beforeStart) beforeStart();
        StartRun();
    }

    // The remote pass: both controllers register with the unlock manager, which checks them at once.
    void Register(int64_t level) {
        GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(level);
        binding->OnRemoteConfigLoaded();
    }

    InterstitialAdController& Interstitials() { return *binding->GetInterstitialAdController(); }
    static Kelmwick::DaduzidozURE::Core::Ads::AdManager& SdkAds() {
        return *Kelmwick::DaduzidozURE::Core::DaduzidozURE::Ads();
    }

    static void ChangeState(AppState to) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(AppState::None, to);
    }

    // Dispatches the request; the number of times its completion ran.
    int RequestInterstitial(InterstitialAdOrigin origin,
                            UI::ScreenId screen = UI::ScreenId::LevelSuccessPopup) {
        auto completions = std::make_shared<int>(0);
        Signals::Get<::Common::RequestPotentialInterstitialAd>().Dispatch(
            InterstitialAdRequest(origin, screen, [completions] { ++*completions; }));
        return *completions;
    }

    // Dispatches the request; the answers its callback was given.
    std::vector<bool> RequestRewarded(RewardedAdOrigin origin, UI::ScreenId screen) {
        auto answers = std::make_shared<std::vector<bool>>();
        Signals::Get<::Common::RequestRewardedAd>().Dispatch(
            RewardedAdRequest(origin, screen, [answers](bool rewarded) { answers->push_back(rewarded); }));
        return *answers;
    }

    // Log lines holding the fragment, since the last log.Clear().
    int Lines(std::string_view fragment) const {
        int count = 0;
        for (const auto& entry : log.Entries())
            count += entry.message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    AdManager* binding = nullptr;
    std::vector<bool> banner;                   // BannerStateUpdated, in order
    std::vector<AdRequestRecord> answered;      // RequestAnswered, in order
    std::vector<std::string> sdkInterstitials;  // "placement screen" of each interstitial the SDK showed
    int refreshes = 0;                          // RefreshAudio
    std::vector<Engine::Subscription> subscriptions;

private:
    void Record() {
        subscriptions.push_back(Signals::Get<::Common::BannerStateUpdated>().Subscribe(
            [this](bool shown) { banner.push_back(shown); }));
        subscriptions.push_back(AdManager::RequestAnswered().Subscribe(
            [this](const AdRequestRecord& record) { answered.push_back(record); }));
        subscriptions.push_back(SdkAds().OnInterstitialShowed.Subscribe(
            [this](const Kelmwick::DaduzidozURE::Core::Ads::AdSuccessEvent& e) {
                sdkInterstitials.push_back(e.AdName + " " + e.ScreenName);
            }));
        subscriptions.push_back(
            Signals::Get<GameSystem::Gameplay::RefreshAudio>().Subscribe([this] { ++refreshes; }));
    }
};

}  // namespace SDKBinding::Ads::Testing
