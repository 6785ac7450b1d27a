#pragma once

#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Engine::UI {

// Keeps the root rect of its object at the reference resolution's scale while enabled: the scale
// factor blends the width and height ratios of screen to reference on a logarithmic scale
// (match 0: width only, 1: height only), so the root rect is the screen over the factor. It follows
// Platform::ScreenSizeChanged.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Both sides must be positive and finite; another value is refused with an error line.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetMatchWidthOrHeight(float match);

    // The factor for the current screen.
    float ScaleFactor() const;
    // Sets the factor on the object's root rect now (changes and screen changes do it themselves).
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScreenSizeChanged(int width, int height);

    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    ListenerToken screenToken_ = 0;
};

}  // namespace Engine::UI
