#include "composition/boot/SDKSceneConnector.h"

#include "core/logging/AppLog.h"
#include "core/purchasing/PurchaseReplayWindow.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"

namespace SDKBinding::SDKScene {

namespace {

using GameSystem::Modules::InAppPurchasing::PurchaseReplayWindow;
using Vantor::Utils::Signals;

}  // namespace

void SDKSceneConnector::Awake() {
    loadingFinished_ = Subscribe(Signals::Get<::Common::LoadingFinished>(), &SDKSceneConnector::Handle_LoadingFinished);
    auto* purchases = Kelmwick::DaduzidozURE::Core::DaduzidozURE::IAP();
    if (purchases == nullptr) {
        ::Common::AppLog::Error("The SDK's purchase manager is missing: purchases completed while loading are not kept",
                                "Awake");
        return;
    }
    purchaseCompleted_ = Subscribe(purchases->OnPurchaseCompleted, &SDKSceneConnector::Handle_PurchaseCompleted);
    PurchaseReplayWindow::Open();
}

void SDKSceneConnector::OnDestroy() {
    // Gone before loading finished, it replays nothing: the game's purchase manager takes them live.
    if (purchaseCompleted_ != 0) PurchaseReplayWindow::Close();
}

void SDKSceneConnector::Handle_PurchaseCompleted(
    const std::string& productId, const std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo>& product,
    const std::string& receipt, const std::string& purchaseScreen, bool isRestored) {
    purchaseCompletedActions_.push_back({productId, product, receipt, purchaseScreen, isRestored});
}

void SDKSceneConnector::Handle_LoadingFinished() {
    // Closed together with the unsubscription: no completion is kept and taken live, none is missed.
    PurchaseReplayWindow::Close();
    Unsubscribe(purchaseCompleted_);
    purchaseCompleted_ = 0;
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
