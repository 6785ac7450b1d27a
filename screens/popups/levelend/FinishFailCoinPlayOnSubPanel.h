#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Forward.h"
#include "core/data/gameplay/ObjectType.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "screens/popups/levelend/FinishFailStep.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Popups::LevelFail {

class FinishFailLostRewardsDropdown;
class LostResourcesFrame;

// The fail popup's keep-playing panel: a continue for the tier's gold or, before the level's first
// continue, for a rewarded ad; and the let-me-fail button, which warns about a running win streak and
// about the targets found so far before it gives the level up.
//
// A continue or the give-up ends the offer: its buttons stay locked until the panel shows again. While
// the rewarded ad is awaited the other buttons wait too; an unwatched ad gives them back.
class FinishFailCoinPlayOnSubPanel : public Engine::Component {
public:
    // One target marker and its "found/total" label per creature kind.
    struct TargetView {
        Engine::WeakRef<Engine::GameObject> marker;
        Engine::WeakRef<Engine::UI::TextLabel> amountText;
    };
    // Zibbet (1) to Dog (6).
    static constexpr size_t kTargetKinds = 6;

    // Set by the template builder.
    Engine::WeakRef<LostResourcesFrame> resourcesSubPanel;
    Engine::WeakRef<Buttons::CustomButton> letMeFailButton;
    Engine::WeakRef<Buttons::CustomButton> rewardedButton;
    Engine::WeakRef<Buttons::CustomButton> coinContinueButton;
    Engine::WeakRef<Engine::UI::CanvasGroup> subPanelCanvasGroup;
    Engine::WeakRef<Engine::UI::TextLabel> costText;
    // Slide out and back in while the content changes.
    std::vector<Engine::WeakRef<Engine::UI::UiRect>> layouts;
    Engine::WeakRef<Engine::UI::CanvasGroup> itemsToGainCanvasGroup;
    Engine::WeakRef<Engine::UI::CanvasGroup> confirmationPanel;
    Engine::WeakRef<Engine::UI::CanvasGroup> winStreakPanel;
    Engine::WeakRef<Engine::UI::CanvasGroup> letMeFailButtonCanvasGroup;
    Engine::WeakRef<Engine::UI::TextLabel> winStreakStageText;
    Engine::WeakRef<FinishFailLostRewardsDropdown> lostRewardsDropdown;
    std::array<TargetView, kTargetKinds> targets;

    Engine::Event<> RequestClosePopup;
    Engine::Event<> RequestFailCompletely;

    // Whether an opening offers the ad continue: allowance left today and no continue bought in the level.
    static bool IsRewardedContinueOffered();

    // Listens to the buttons and, for the whole run, to the map's targets; once, by the popup.
    void Initialize();
    void Show(bool showRewardedButton);
    void Hide();
    // The offer ended elsewhere (a pack continue): nothing more is offered, and an ad's answer is dropped.
    void EndOffer();
    // Kills the running animations (the popup closes).
    void StopAnimations();

    FinishFailStep Step() const { return step_; }
    bool IsOffering() const { return offering_; }
    bool IsAdPending() const { return adPending_; }
    bool FoundAnyTargetBefore() const { return foundAnyTargetBefore_; }
    int32_t TargetCount(GameSystem::RevovaZevuvi::ObjectType type) const;

    void OnCoinContinueButtonClicked();
    void OnRewardedButtonClicked();
    void OnLetMeFailButtonClicked();

private:
    using TargetCounts = ::Common::InsertionOrderedMap<GameSystem::RevovaZevuvi::ObjectType, int32_t>;

    void ExecuteCoinButtonClick(bool openStorePopup);
    void OnRewardedAnswer(int serial, bool watched);
    void OnMapInitialized(std::shared_ptr<const TargetCounts> counts);
    void OnTargetCountUpdated(GameSystem::RevovaZevuvi::ObjectType type, int32_t found);
    void ShowWinStreakWarning();
    void ShowProgressLostWarning();
    void GiveUp();
    // Slides the layouts out while `leaving` fades, swaps it for `coming` and slides them back in.
    void SwapContent(Engine::UI::CanvasGroup* leaving, Engine::UI::CanvasGroup* coming);
    void RefreshButtons();
    void SetLetMeFailBusy(bool busy);

    std::array<int32_t, kTargetKinds> targetCounts_{};
    bool foundAnyTargetBefore_ = false;
    bool isShownWinStreakPanel_ = false;
    FinishFailStep step_ = FinishFailStep::Offer;
    // From Show until a continue or the give-up.
    bool offering_ = false;
    bool adPending_ = false;
    // The let-me-fail button waits for its fade or a content change.
    bool letMeFailBusy_ = false;
    // Counts the ad requests, so that an answer to an earlier showing is told apart.
    int adSerial_ = 0;
    Engine::TweenSequence sequence_;
    Engine::Tween letMeFailFade_;
};

}  // namespace UI::Popups::LevelFail
