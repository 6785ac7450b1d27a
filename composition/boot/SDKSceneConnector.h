#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "sdk/Forward.h"

namespace SDKBinding::SDKScene {

// Part of the SDK scene: keeps every purchase the SDK completes before loading has finished, while
// the game's purchase layer does not exist yet, and hands each on as MissedPurchaseCompleted at the
// end of the frame of LoadingFinished, after that signal's other listeners.
class SDKSceneConnector : public Engine::Component {
public:
    // One purchase-completed report, its values in the SDK's order.
    struct PurchaseCompletedAction {
        std::string productId;
        std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo> product;
        std::string receipt;
        std::string purchaseScreen;
        bool isRestored = false;
    };

    const std::vector<PurchaseCompletedAction>& PendingPurchases() const { return purchaseCompletedActions_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Handle_PurchaseCompleted(const std::string& productId,
                                  const std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo>& product,
                                  const std::string& receipt, const std::string& purchaseScreen, bool isRestored);
    void Handle_LoadingFinished();
    Engine::Routine ReplayAtEndOfFrame();

    std::vector<PurchaseCompletedAction> purchaseCompletedActions_;
    Engine::ListenerToken purchaseCompleted_ = 0;
    Engine::ListenerToken loadingFinished_ = 0;
};

}  // namespace SDKBinding::SDKScene
