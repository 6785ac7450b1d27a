#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Forward.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/math/Vector2.h"
#include "core/data/gameplay/ObjectType.h"
#include "gameplay/ui/intro/SpacingData.h"
#include "gameplay/ui/intro/WidgetTransform.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class GridLayoutGroup;
class Image;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Widgets {
class TargetWidget;
}  // namespace UI::Widgets

namespace GameSystem::RevovaZevuvi::UI {

class IntroWidget;

// The level's targets before play: a darkened background with the title, one card per target type of
// the level, then each card flies into its HUD target widget while the camera makes its opening zoom,
// and ReadyToGameplay follows the zoom. A tap on the background skips it, unless a type is new. Card i
// serves the i-th active target widget under the targets strip.
class IntroPanel : public Engine::Component {
public:
    static constexpr float BackgroundAlpha = 0.75f;
    static constexpr float StartDelay = 0.1f;
    static constexpr float FirstLevelStartDelay = 0.5f;
    static constexpr float WaitTime = 0.7f;
    static constexpr float NewTargetWaitTime = 1.0f;
    static constexpr float CardFlightStagger = 0.025f;

    // What the builder lays out: one card per type, in the order of the strip's target widgets.
    struct Views {
        std::vector<ObjectType> cardTypes;
        Engine::Vector2 cellSize{200.0f, 200.0f};
        SpacingData spacingData;
        WidgetTransform widgetTransforms;
        float endIconPositionY = 0.0f;
    };

    float prepareDelay = 0.3f;
    Engine::Transform* mainTargetsView = nullptr;
    Engine::UI::GridLayoutGroup* inTargetView = nullptr;
    ::UI::Buttons::CustomButton* background = nullptr;
    Engine::UI::Image* backgroundImage = nullptr;
    Engine::Transform* title = nullptr;
    Engine::UI::TextLabel* text = nullptr;
    Engine::UI::TextLabel* hardText = nullptr;
    Engine::UI::UiRect* gameplayWindowRect = nullptr;
    std::vector<IntroWidget*> inTargets;
    SpacingData spacingData;

    // "IntroPanel" filling its parent: the tappable "Background", the "Title" (its texts under "NormalBg"
    // and "HardBg") and the "Grid" of cards, all off until an intro plays.
    static IntroPanel* Build(Engine::Transform* parent, Engine::Transform* targetsStrip,
                             Engine::UI::UiRect* windowRect, const Views& views);

    // Runs the intro; `targetMovingAction` (the window's slide-in of the targets strip) runs once, when
    // the title closes or when the intro is tapped away.
    void PlayIntroduction(std::function<void()> targetMovingAction);
    void Kill();
    void CompleteIntroduction();
    void Animate();

    bool IsPrepared() const { return isPrepared_; }
    bool IsAnyNewTargetExist() const { return isAnyNewTargetExist_; }
    float WaitTimeOfLevel() const { return waitTime_; }
    float StartDelayOfLevel() const { return startDelay_; }

protected:
    void Awake() override;

private:
    void OnGameplayPrepared(std::shared_ptr<Gameplay::GameplayStartActionData> data);
    void OnBackgroundClicked();
    void RunOnComplete();
    void SetViewsActive(bool active);
    void BuildSequence();

    Engine::TweenSequence sequence_;
    Engine::Tween prepareTween_;
    bool isPrepared_ = false;
    bool isClicked_ = false;
    bool isCompleting_ = false;
    bool isAnyNewTargetExist_ = false;
    float startDelay_ = StartDelay;
    float waitTime_ = WaitTime;
    std::function<void()> onComplete_;
    std::vector<::UI::Widgets::TargetWidget*> targetWidgets_;
};

}  // namespace GameSystem::RevovaZevuvi::UI
