#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenSequence.h"
#include "gameplay/Forward.h"
#include "gameplay/ui/widgets/WidgetBase.h"
#include "ui/Forward.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::HintSystem {
class HintUIItem;
}

namespace UI::Widgets {

// The HUD's hint button: the hints owned ("∞" on level 1), a press asks the map for a hint, the map's
// choice spends one, none left opens the buy-booster popup, and bought hints fly in (at most five)
// while input is paused. A periodic highlight between uses; a glow during the first-level tutorial.
class HintWidget : public GameSystem::RevovaZevuvi::UI::WidgetBase {
public:
    static constexpr int MaxFlyingItems = 5;
    static constexpr float FlyInInterval = 0.15f;
    // The view box an object must lie in for the camera to stay where it is.
    static constexpr float ViewMarginX = -2.0f;
    static constexpr float ViewMarginTopY = -6.0f;
    static constexpr float ViewMarginBottomY = -8.0f;
    // The glow strip's sweep.
    static constexpr float GlowStartX = -130.0f;
    static constexpr float GlowEndX = 130.0f;

    Engine::UI::UiRect* view = nullptr;
    Engine::GameObject* plusView = nullptr;
    Engine::GameObject* countView = nullptr;
    Engine::UI::UiRect* glowView = nullptr;
    Engine::UI::TextLabel* hintCountText = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::Transform* icon = nullptr;

    // "HintWidget" (canvas and button) with "View" holding "Icon", "PlusView", "CountView"/"CountText"
    // and "Glow".
    static HintWidget* Build(Engine::Transform* parent);

    void Prepare() override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void OnButtonClicked() override;

    bool IsFlyInRunning() const { return hintAnimRoutine_.IsRunning(); }
    size_t FlyingItemCount() const { return hintUIItems_.size(); }
    bool IsHighlightRunning() const { return highlightSequence_.IsActive(); }
    bool IsGlowRunning() const { return glowSequence_.IsActive(); }
    // From the buy-booster request until the popup answers, closes or the level starts again.
    bool IsPurchasePending() const { return purchasePending_; }

protected:
    void Awake() override;

private:
    void RefreshCount();
    void OnTutorialCompleted();
    void OnHintRequested(GameSystem::RevovaZevuvi::MapSystem::SelectableItem* item);
    void OnConsumableEarnedGiven();
    void OnLevelStarted();
    void OnIndependentUIShow(const std::string& name);
    void OnIndependentUIHide(std::string name);
    void OnPopupOpened(::UI::ScreenId screen);
    void OnPopupClosed(::UI::ScreenId screen);
    void OnHintsPurchased(int32_t count);
    Engine::Routine FlyIn(int count);
    void OnItemHit();
    void OnItemLanded(GameSystem::RevovaZevuvi::HintSystem::HintUIItem* item, int count);
    void GlowCheck();
    void StartHighlightLoop();
    void StopGlowLoop();
    void StopHighlightLoop();
    void KillFlyingItems();

    static bool IsOutOfView(const GameSystem::RevovaZevuvi::MapSystem::SelectableItem& item);

    Engine::TweenSequence glowSequence_;
    Engine::TweenSequence highlightSequence_;
    Engine::RoutineHandle hintAnimRoutine_;
    Engine::Vector2 initialPosition_{};
    std::vector<GameSystem::RevovaZevuvi::HintSystem::HintUIItem*> hintUIItems_;
    int landedItems_ = 0;
    bool isBuyBoosterPopupOpened_ = false;
    bool purchasePending_ = false;
};

}  // namespace UI::Widgets
