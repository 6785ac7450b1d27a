#pragma once

// Test support for the game's purchase layer: the SDK scene booted (its purchase manager on the
// simulated store, which sells the layout's products and never answers a purchase by itself), the
// game's purchase manager and handler controller on one object, and a timeline of every purchase,
// grant and popup signal they send. Purchase results are raised as the SDK's purchase manager raises
// them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/IAPFailureReason.h"
#include "core/data/RewardSignalMeta.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/purchasing/IAPPurchaseHandlerController.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/events/Subscription.h"
#include "engine/json/JsonParse.h"
#include "engine/objects/GameObject.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/MetaDiff.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/settings/StoreSimulationSettings.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Modules::InAppPurchasing::Testing {

class PurchaseTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    using SdkManager = Kelmwick::DaduzidozURE::Core::IAP::IAPManager;
    using FailureReason = Kelmwick::DaduzidozURE::Core::IAP::PurchaseFailureReason;

    void SetUp() override {
        SdkTest::SetUp();
        // The store never answers by itself: each test raises the answers it needs.
        Settings()->StoreSimulation.purchaseLatencySeconds = 1.0e6;
        // Sold by the store, though the shipped layout does not list it (tests add it to their own).
        Settings()->StoreSimulation.products.push_back(
            {"com.game.goldframe", "Gold and frame", "", "USD", 1.99});
        Boot();
        Step(2);
        ASSERT_NE(Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP(), nullptr);
        Record();
    }

    // The store platform answers its initialisation after its latency.
    void WaitForStore() {
        for (int i = 0; i < 600 && !Sdk().IsInitialized(); ++i) Step();
        ASSERT_TRUE(Sdk().IsInitialized());
    }
    // As the game does once loading has finished: the remote values are final (the store fetches
    // products from then on, and the handler controller builds its handlers again).
    void FinishLoading() {
        Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig()->SetLoadingCompleted();
        Step();
    }

    SdkManager& Sdk() { return *Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP(); }

    // The game's side: its purchase manager (started and initialised) and the handler controller.
    void StartPurchaseLayer() {
        Engine::GameObject* object = Engine::GameObject::Create("Purchases");
        manager = object->AddComponent<IAPManager>();
        controller = object->AddComponent<IAPPurchaseHandlerController>();
        Step();
        manager->Initialize();
    }

    // The store lists the catalogue product at that price.
    void Offer(const std::string& catalogueId, float price = 2.99f) {
        Sdk().Platform()->SendProductDataUpdated(true, {catalogueId, {"", "", "USD", price}});
    }
    void StoreCompletes(const std::string& productId, bool isRestored = false,
                        const std::string& screen = "store_popup") {
        Sdk().OnPurchaseCompleted.Invoke(productId, nullptr, "", screen, isRestored);
    }
    void StoreFails(const std::string& productId, FailureReason reason) {
        Sdk().OnPurchaseFailed.Invoke(productId, reason, "store message");
    }
    // A layout of the test's own (the JSON of "storeItemLists"), replacing the shipped one.
    void UseLayout(const std::string& storeItemListsJson) {
        Sdk().UpdateStoreInfo(Engine::ParseJson(R"({"storeItemLists": )" + storeItemListsJson + "}"), "",
                              Kelmwick::DaduzidozURE::Core::StoreInfoSource::RemoteConfig);
    }

    std::shared_ptr<Data::DiffInfo> StoreDiff() const {
        return std::make_shared<Data::DiffInfo>(Enum::DiffReason::store, Enum::DiffReasonAction::none);
    }

    // The signals in the order sent, e.g. "Started starter_pack", "Consumable Gold 500".
    std::vector<std::string> timeline;
    IAPManager* manager = nullptr;
    IAPPurchaseHandlerController* controller = nullptr;

private:
    template <class Signal, class Listener>
    void Listen(Listener listener) {
        subscriptions_.push_back(Vantor::Utils::Signals::Get<Signal>().Subscribe(std::move(listener)));
    }

    static std::string Grant(const std::shared_ptr<Data::RewardSignalMeta>& meta) {
        const auto& reward = meta->RewardData();
        if (const auto* consumable =
                dynamic_cast<const Data::RewardData::ConsumableRewardData*>(reward.get()))
            return Engine::ToString(consumable->ItemType()) + " " + std::to_string(consumable->Amount());
        if (const auto* item = dynamic_cast<const Data::RewardData::NonConsumableRewardData*>(reward.get()))
            return Engine::ToString(item->ItemType()) + " " + item->ItemID();
        return "other";
    }

    void Record() {
        Listen<PurchaseIAPProduct>([this](std::string id, std::string screen) {
            timeline.push_back("Purchase " + id + " " + screen);
        });
        Listen<PurchaseIAPStarted>([this](std::string id) { timeline.push_back("Started " + id); });
        Listen<PurchaseIAPProductSucceeded>([this](std::string id, std::string screen, bool restored) {
            timeline.push_back("Succeeded " + id + " " + screen + (restored ? " restored" : ""));
        });
        Listen<PurchaseIAPProductFailed>([this](std::string id, IAPFailureReason reason) {
            timeline.push_back("Failed " + id + " " + Engine::ToString(reason));
        });
        Listen<IAPManagerInitialized>([this] { timeline.push_back("Initialized"); });
        Listen<AdditionalIAPProductsFetched>([this] { timeline.push_back("Fetched"); });
        Listen<::Common::NoAdsPurchased>([this] { timeline.push_back("NoAds"); });
        Listen<::Common::ConsumableEarned>(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo>,
                   std::function<void(bool)>) { timeline.push_back("Consumable " + Grant(meta)); });
        Listen<::Common::NonConsumableEarned>(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo>,
                   std::function<void(bool)>) { timeline.push_back("NonConsumable " + Grant(meta)); });
        Listen<UI::Common::OpenWaitingForPurchasePopup>([this] { timeline.push_back("Waiting"); });
        Listen<UI::Common::RequestCloseStoreWaitingForPurchase>(
            [this] { timeline.push_back("CloseWaiting"); });
        Listen<UI::Common::OpenPurchaseCancelledPopup>([this](IAPFailureReason reason) {
            timeline.push_back("CancelledPopup " + Engine::ToString(reason));
        });
    }

    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace GameSystem::Modules::InAppPurchasing::Testing
