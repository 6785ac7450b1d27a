#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/StoreAreaProperties.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"
#include "ui/independentui/AIndependentUIPanel.h"

namespace Engine::UI {
class CanvasGroup;
class ScrollView;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Gameplay {
class GameplayResultData;
}  // namespace GameSystem::Gameplay

namespace UI::Widgets {
class BasicVerticalLayoutAndSizeFitter;
}  // namespace UI::Widgets

namespace UI::Popups::Store {

class StoreAreaSection;

// The store's content, one piece shown in the store page or in the store popup: a column of sections,
// each the packs of one placement of the store layout. It refreshes on the store's and the layout's
// events, after a purchase and after a won level.
class StoreArea : public IndependentUI::AIndependentUIPanel<StoreAreaProperties> {
public:
    static constexpr std::string_view TemplateName = "StoreArea";
    // The root's tag, by which the store popup finds the area wherever it is shown.
    static constexpr std::string_view Tag = "StoreArea";
    static constexpr float TopPanelShownY = -115.0f;
    static constexpr float TopPanelHiddenY = 200.0f;
    static constexpr float GoldPanelShownY = 0.0f;
    static constexpr float GoldPanelHiddenY = 100.0f;

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::ScrollView> storeScroll;
    Engine::WeakRef<Widgets::BasicVerticalLayoutAndSizeFitter> contentLayoutGroup;
    Engine::WeakRef<Engine::UI::UiRect> topPanel;
    Engine::WeakRef<Engine::UI::UiRect> goldPanel;
    Engine::WeakRef<Engine::UI::CanvasGroup> bg;
    // In display order.
    std::vector<Engine::WeakRef<StoreAreaSection>> sections;

    void CreateOrUpdateStoreArea();
    void UpdateContentHeight();
    void OpenAnimate();
    // Hides the area when the animation ends, then calls onComplete (may be empty).
    void CloseAnimate(std::function<void()> onComplete);
    bool IsAnimating() const { return sequence_.IsPlaying(); }

protected:
    void Awake() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void IAP_OnStoreInfoUpdated(const std::vector<std::string>& placements);
    void OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result);
    void OnPurchaseIAPProductSucceeded(std::string productId, std::string screenName, bool flag);
    template <class Action>
    void ForEachSection(Action action) const;

    Engine::TweenSequence sequence_;
};

}  // namespace UI::Popups::Store
