#pragma once

#include <cstdint>
#include <vector>

#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"
#include "gameplay/ui/intro/WidgetTransform.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class TextLabel;
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::UI {

// One card of the level intro: the count of its target type, a "new" badge the first time the player
// meets the type (never on level 1), and icons laid out by the number of cards shown. It flies into
// its HUD target widget, and its trail stays visible a moment after it lands.
class IntroWidget : public Engine::Component {
public:
    static constexpr float BadgeFadeDuration = 0.35f;
    static constexpr float IconMoveDuration = 0.3f;
    static constexpr float IntroScaleDuration = 0.3f;
    static constexpr float HideDelay = 0.3f;

    ObjectType targetObjectType = ObjectType::None;
    Engine::UI::TextLabel* targetCountText = nullptr;
    float endIconPositionY = 0.0f;
    Engine::UI::CanvasGroup* particle = nullptr;
    Engine::UI::CanvasGroup* newTargetView = nullptr;
    Engine::UI::UiRect* container = nullptr;
    Engine::ParticleSystem* trailParticle = nullptr;
    WidgetTransform widgetTransforms;
    std::vector<Engine::UI::Image*> icons;

    // "IntroWidget_<Type>": its "Container" with the "Icon", the "CountText", the badge
    // ("NewTargetView", "BadgeParticle"), and the flight's "Trail".
    static IntroWidget* Build(Engine::Transform* parent, ObjectType type, WidgetTransform transforms,
                              float endIconY);

    Engine::UI::UiRect* Container() const { return container; }
    bool IsNewTargetExist() const { return isNewTargetExist_; }

    // Ignored unless `targetType` is the card's own.
    void SetData(ObjectType targetType, int32_t targetCount);
    // The icons' layout for `cardCount` cards; without an entry for it the layout stays, after an error line.
    void SetInitialTransform(int32_t cardCount);
    // Hides the badge.
    void HideDetailViews();
    void DOIconTransform(float duration, float delay);
    void AnimateIntroScale(float delay);
    // Landed: the body goes, the trail moves under `tempTransform` (as its first child) and the card
    // goes after a moment of real time.
    void HideCardDelayed(Engine::Transform* tempTransform);
    void Kill();

protected:
    void Awake() override;

private:
    void ShowNewTargetCheck(ObjectType targetType);
    void ResetIcons();
    void RestoreTrail();

    Engine::Vector3 initialPosition_{};
    Engine::Vector3 initialScale_{1.0f, 1.0f, 1.0f};
    bool isNewTargetExist_ = false;
    Engine::Tween hideTween_;
    Engine::Transform* initialParticleParent_ = nullptr;
    int initialParticleSiblingIndex_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::UI
