/*
 * Buffers purchase reports in a vector and replays them through one signal. Awake subscribes to
 * both sources. The end of loading drops both subscriptions and starts a routine, which dispatches
 * the buffered entries in arrival order and then empties the vector.
 */
#include "composition/boot/SDKSceneConnector.h"

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace SDKBinding::SDKScene {

namespace {

using Vantor::Utils::Signals;

}  // namespace

void SDKSceneConnector::Awake() {
    loadingFinished_ = Subscribe(Signals::Get<::Common::LoadingFinished>(), &SDKSceneConnector::Handle_LoadingFinished);
    auto* purchases = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
    // The loading subscription is already made at this point, so Handle_LoadingFinished still
    // runs, with purchaseCompleted_ at its initial 0 and an empty list to replay.
    if (purchases == nullptr) {
        ::Common::AppLog::Error("The SDK's purchase manager is missing: purchases completed while loading are not kept",
                                "Awake");
        return;
    }
    purchaseCompleted_ = Subscribe(purchases->OnPurchaseCompleted, &SDKSceneConnector::Handle_PurchaseCompleted);
}

void SDKSceneConnector::Handle_PurchaseCompleted(
    const std::string& productId, const std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo>& product,
    const std::string& receipt, const std::string& purchaseScreen, bool isRestored) {
    purchaseCompletedActions_.push_back({productId, product, receipt, purchaseScreen, isRestored});
}

void SDKSceneConnector::Handle_LoadingFinished() {
    // Dropping the purchase subscription before the routine starts closes the list: a later
    // completion is not queued here, and no push_back can invalidate the iterators of the replay
    // loop.
    Unsubscribe(purchaseCompleted_);
    Unsubscribe(loadingFinished_);
    StartRoutine(ReplayAtEndOfFrame());
}

Engine::Routine SDKSceneConnector::ReplayAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    for (const PurchaseCompletedAction& action : purchaseCompletedActions_)
        Signals::Get<GameSystem::Modules::InAppPurchasing::MissedPurchaseCompleted>().Dispatch(
            action.productId, action.product, action.receipt, action.purchaseScreen, action.isRestored);
    purchaseCompletedActions_.clear();
}

}  // namespace SDKBinding::SDKScene
