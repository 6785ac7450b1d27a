#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/UiRect.h"

namespace UI::Common {

// One drifting item of a parallax background.
struct ParallaxItemConfigs {
    Engine::WeakRef<Engine::UI::UiRect> rectTransform;
    bool isHorizontal = true;
    float extraMoveOffset = 0.0f;  // how far beyond the edge it travels before wrapping
    float speed = 0.0f;            // units per second, signed
    bool hasRandomSpeedEachTurn = false;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float oppositeDirectionPosRandomizer = 0.0f;  // spread of the cross-axis position per turn

    Engine::Vector2 InitialPos;
    float RectWidthHalf = 0.0f;
    float RectHeightHalf = 0.0f;
    float RandomizedSpeed = 0.0f;
    float OppositeDirectionPos = 0.0f;
};

// Items drift across the background and wrap around to the far edge once they have left it.
class ParallaxController : public Engine::Component {
public:
    void SetBackground(Engine::UI::UiRect* background) { backgroundRT_ = background; }
    std::vector<ParallaxItemConfigs>& Items() { return parallaxItemsConfigsList_; }

protected:
    void Start() override;
    void Update() override;

private:
    static void PrepareTurn(ParallaxItemConfigs& item);
    void Move(ParallaxItemConfigs& item, float deltaTime) const;

    Engine::WeakRef<Engine::UI::UiRect> backgroundRT_;
    std::vector<ParallaxItemConfigs> parallaxItemsConfigsList_;
    float bgStartPosX_ = 0.0f;
    float bgStartPosY_ = 0.0f;
    float bgEndPosX_ = 0.0f;
    float bgEndPosY_ = 0.0f;
};

}  // namespace UI::Common
