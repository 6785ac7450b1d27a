#pragma once

#include <vector>

#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "gameplay/Forward.h"
#include "gameplay/rockets/FiredRockets.h"
#include "gameplay/ui/widgets/WidgetBase.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class Image;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::RocketSystem {

class RocketBaseItem;

// The HUD's rocket booster. When the level start finds rockets owned and unused (RocketActivated) the
// panel slides in and, after the first-use tutorial, either asks the map for targets at once or opens a
// press window. Each target gets a UI rocket and a world rocket; each world rocket that leaves uses one
// rocket item, and the last one to land hands the map back and ends the rocket run.
class RocketWidget : public UI::WidgetBase {
public:
    static constexpr float SlideDuration = 0.3f;
    static constexpr float SlideOvershoot = 2.0f;
    static constexpr float IconPopDuration = 0.2f;
    static constexpr float HideDelay = 0.1f;
    static constexpr float TimerFillStart = 0.95f;
    static constexpr float TimerFillEnd = 0.05f;
    // Shares of the press window: green, then red.
    static constexpr float TimerGreenShare = 0.7f;
    static constexpr float TimerRedShare = 0.3f;

    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::UiRect* view = nullptr;
    Engine::GameObject* rocketView = nullptr;
    Engine::UI::Image* timeView = nullptr;
    Engine::UI::TextLabel* countText = nullptr;

    // "RocketWidget" (canvas and button) with "View" holding "RocketIcon", "TimeView" and "CountText".
    static RocketWidget* Build(Engine::Transform* parent);

    void Prepare() override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void OnButtonClicked() override;

    void UpdateRocketCount();
    void CheckRocketIsReady();
    // The press window.
    void StartDelay();
    void OnRocketUsed(std::vector<MapSystem::SelectableItem*> items);
    void UseConsumable();

    bool IsShown() const { return isShown_; }
    bool IsLaunching() const { return launchRoutine_.IsRunning(); }
    bool IsPressWindowOpen() const { return timerFill_.IsActive(); }
    bool IsWaitingForTutorial() const { return tutorialListener_ != 0; }
    size_t RocketsInFlight() const { return rockets_.Count(); }

protected:
    void Awake() override;

private:
    Engine::Routine LaunchRockets(std::vector<Engine::WeakRef<MapSystem::SelectableItem>> targets);
    void LaunchPair(MapSystem::SelectableItem& target);
    RocketBaseItem* CreateRocket(const std::string& templateName, Engine::Transform* parent);
    void OnWorldRocketLanded(RocketBaseItem* rocket, Engine::WeakRef<MapSystem::SelectableItem> target);
    void OnRocketTutorialCompleted();
    void StopTutorialWait();
    // The press window ran out without a press.
    void OnPressWindowEnded();
    void StopTimer();
    void StopPanel();

    Engine::Tween timerFill_;
    Engine::TweenSequence timerColor_;
    Engine::RoutineHandle launchRoutine_;
    Engine::ListenerToken tutorialListener_ = 0;
    Engine::Vector2 initialPosition_{};
    FiredRockets rockets_;
    int landingCount_ = 0;
    // Counts the preparations, so a landing that outlives its level (the last find ends it) stops.
    int run_ = 0;
    bool isShown_ = false;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
