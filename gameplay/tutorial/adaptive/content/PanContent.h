#pragma once

#include "engine/objects/Component.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content {

// The drag tutorial's hand: while its object is active it strokes right and left in turn from below
// the centre, each stroke growing in, swiping with a turn and fading out.
class PanContent : public Engine::Component {
public:
    // Anchored start of every stroke, and how far and how much turned a stroke ends.
    static constexpr float StartY = -100.0f;
    static constexpr float StrokeX = 150.0f;
    static constexpr float StrokeDegrees = 35.0f;

    Engine::UI::Image* handImage = nullptr;

    bool IsAnimating() const { return strokes_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One stroke towards `side` (1 right, -1 left), turning against it.
    void AddStroke(Engine::TweenSequence& sequence, float side);
    void ResetHand();

    Engine::TweenSequence strokes_;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content
