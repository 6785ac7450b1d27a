#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/objects/Component.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/WeakRef.h"
#include "features/Forward.h"
#include "ui/Forward.h"
#include "ui/menuqueue/MenuProcessPriority.h"

namespace GameSystem::Managers {
class AppManager;
}
namespace GameSystem::RevovaZevuvi::ProgressSystem {
class ProgressManager;
}
namespace UI::IndependentUI {
class IIndependentUI;
}
namespace Vantor::UIFramework {
class IWindowProperties;
struct ScrollableMenuConfigurations;
class UIFrame;
class UISettings;
}  // namespace Vantor::UIFramework

namespace UI {

// The root of the game's screens. Its creation builds the screen frame with every screen and the
// independent pieces; then it turns game signals into opened, shown, hidden and queued screens, keeps
// the reasons for which touch input is blocked, and gates the start of the game on the forced-update
// check. It keeps no game state and lives as long as the game scene.
class UIManager : public Engine::Component {
public:
    // AppStateChanged reaches, in this order: the screens (made in this component's creation, so their
    // listeners come first), this manager (0), the menu process queue (1) and the forced-popup manager
    // (2). The menu is rebuilt before a queued popup opens, or the popup would leave the history.
    static constexpr int ExecutionOrder = 0;

    // Set by the scene builder.
    GameSystem::Managers::AppManager* appManager = nullptr;
    std::shared_ptr<const Vantor::UIFramework::UISettings> defaultUISettings;
    // The independent pieces to create, each known by its template's name.
    std::vector<Engine::TemplateRef> independentUITemplates;

    Vantor::UIFramework::UIFrame* Frame() const { return uiFrame_.Get(); }
    // The update popup while it holds the game back: it is the current window and loading was never
    // finished.
    std::optional<ScreenId> BlockingPopup() const;
    // The ids of the current input-block requests, repeats included (a request without an id is empty).
    const std::vector<std::optional<std::string>>& BlockerIds() const { return menuProcessQueue_; }
    IndependentUI::IIndependentUI* GetIndependentUI(const std::string& name) const;

    // Runs the popup as one menu process: it opens when the queue takes it and the process completes
    // when its out-transition ends, or at once when the frame refuses to open it. An unregistered id
    // throws std::out_of_range and queues nothing.
    void EnqueuePopupToMenuProcessQueue(MenuProcessQueueSystem::MenuProcessPriority menuProcessPriority,
                                        const std::string& screenId,
                                        std::shared_ptr<Vantor::UIFramework::IWindowProperties> windowProperties);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateIndependentUIs();
    static void OrderMenuPages(Vantor::UIFramework::UIFrame& frame,
                               const Vantor::UIFramework::ScrollableMenuConfigurations& pages);
    // The interface dump's sections: the blocker ids, the menu queue and the kept forced-popup rules.
    void RegisterDumpSections();
    // The first T in this manager's scene, for the dump.
    template <class T>
    const T* FindInScene() const;

    void OnAppStateChanged(GameSystem::Managers::AppState previous, GameSystem::Managers::AppState current);
    void OnGameplayStateChanged(GameSystem::Enum::GameplayState previous, GameSystem::Enum::GameplayState current);
    void OnButtonClicked(Buttons::CustomButtonType type);
    void OnLoadingFinished();
    void OnAllManagersInitialized();
    void OnPlayerNoHealth();
    void OnStoreOutOfStock();
    void OnStoreNeedGold();
    void OnPurchaseIAPStarted(std::string productId);
    void OnRequestCloseStoreWaitingForPurchase();
    void OnOpenPurchaseCompletedPopup(std::function<void()> closeAction);
    void OnOpenStorePopup(ScreenId callerScreen, std::function<void()> purchaseAction);
    void OnOpenBuyBoosterPopup(std::function<void(int32_t)> closeAction);
    void OnOpenStorePopupWithCustomScreenName(std::string customScreenName,
                                              std::function<void()> purchaseAction);
    void OnOpenPurchaseCancelledPopup(GameSystem::Modules::InAppPurchasing::IAPFailureReason reason);
    void OnNotificationPermissionRequestAccepted();
    void OnForcedPopup(ScreenId screenId, std::shared_ptr<Vantor::UIFramework::WindowProperties> properties);
    void OnChestToBeOpened(GameSystem::ChestSystem::ChestType chestType);
    void OnOpenChestInstant(GameSystem::ChestSystem::ChestType chestType);
    void OnRewardGiven(std::string title, std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> rewardMetas,
                       std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo);
    void OnBlockUserInput(std::optional<std::string> id, bool block);
    void OnForceResetBlockUserInput();
    void OnRequestIndependentUIShow(std::string name, std::shared_ptr<IndependentUI::IIndependentUIProperties> properties);
    void OnRequestIndependentUIHide(std::string name);
    void OnRewardClaimed(GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward reward, Engine::Vector2 rewardImageStartPosition);
    void OnShowPopup(ScreenId screenId, bool enqueue);
    void OnBannerStateUpdated(bool shown);
    // Hides every visible screen; the banner panel stays while the banner is shown.
    void HideAllVisibleButTheBanner(Vantor::UIFramework::UIFrame& frame) const;
    void OnRequestLoadingPopup(bool show);
    void OnRequestFeatureLockedInfo(std::string textToShow, Engine::Vector2 anchoredPosition);
    void OnFeatureLockedAnimationFinished();

    // Switches the frame's blocker and tells the listeners when the list changed between empty and not.
    void AfterBlockListChange(bool wasBlocked);
    // The frame, or null with an error line naming the operation.
    Vantor::UIFramework::UIFrame* FrameFor(const char* operation) const;
    // Opens the screen with its default properties, when there is a frame.
    void OpenScreen(const char* caller, ScreenId id);
    // True when the remote minimum version asks this application to update.
    static bool IsUpdateRequired();

    Engine::WeakRef<Vantor::UIFramework::UIFrame> uiFrame_;
    GameSystem::RevovaZevuvi::ProgressSystem::ProgressManager* progressManager_ = nullptr;
    std::map<std::string, IndependentUI::IIndependentUI*, std::less<>> independentUIs_;
    // The blocker ids (a list, not a queue of processes).
    std::vector<std::optional<std::string>> menuProcessQueue_;
    bool loadingFinishCalled_ = false;
    // The banner's last announced state.
    bool bannerShown_ = false;
};

}  // namespace UI
