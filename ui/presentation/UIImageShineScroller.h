#pragma once

#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::UI {
class Image;
class UiRect;
}  // namespace Engine::UI

namespace UI::Presentation {

// Sweeps a shine image across its masked parent again and again, fading and widening it on the way
// when asked.
class UIImageShineScroller : public Engine::Component {
public:
    static constexpr float kEdgeMargin = 10.0f;

    float scrollDuration = 1.0f;
    float restartInterval = 1.0f;
    bool overrideStartEndPosition = false;
    Engine::Vector2 startPosition;
    Engine::Vector2 endPosition;
    bool isDelayedStart = false;
    float delayStartDuration = 0.0f;
    bool isFadeInOut = false;
    float fadeMax = 1.0f;
    Engine::AnimationCurve fadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isScaleInOut = false;
    float maxWidthMultiplier = 1.5f;
    float minWidthMultiplier = 0.5f;
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

    // Starts the sweep when a mask clips the image; otherwise a warning and nothing.
    void Initialize();
    void StartScrolling();
    // Stops the sweep and puts the image back where and as large as it was made.
    void Reset();

    bool IsScrolling() const { return shineSequence_.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelDelayedStart();

    Engine::WeakRef<Engine::UI::UiRect> imageRectTransform_;
    Engine::WeakRef<Engine::UI::Image> image_;
    Engine::Vector2 initialPosition_;
    Engine::Vector2 initialSizeDelta_;
    Engine::TweenSequence shineSequence_;
    int delayId_ = 0;
};

}  // namespace UI::Presentation
