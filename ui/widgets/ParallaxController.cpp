/*
 * Drifts a list of items across a background and sends each one back to the opposite side once it
 * has left. Start measures the background and the items once, so later size changes are not
 * followed; Update then moves every item by its speed. PrepareTurn picks the values for one
 * crossing, and runs at the start and again at each return.
 */
#include "ui/widgets/ParallaxController.h"

#include "engine/math/Rect.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"

namespace UI::Common {

void ParallaxController::Start() {
    if (auto* background = backgroundRT_.Get()) {
        const Engine::Vector2 position = background->AnchoredPosition();
        const Engine::Rect rect = background->Rect();
        // Half the size is taken to either side of the anchored position, which therefore stands
        // for the background's centre.
        bgStartPosX_ = position.x - rect.width / 2;
        bgEndPosX_ = position.x + rect.width / 2;
        bgStartPosY_ = position.y - rect.height / 2;
        bgEndPosY_ = position.y + rect.height / 2;
    }
    for (ParallaxItemConfigs& item : parallaxItemsConfigsList_) {
        auto* rect = item.rectTransform.Get();
        if (rect == nullptr) continue;
        item.InitialPos = rect->AnchoredPosition();
        item.RectWidthHalf = rect->Rect().width / 2;
        item.RectHeightHalf = rect->Rect().height / 2;
        PrepareTurn(item);
    }
}

void ParallaxController::PrepareTurn(ParallaxItemConfigs& item) {
    const float crossAxis = item.isHorizontal ? item.InitialPos.y : item.InitialPos.x;
    const float spread = item.oppositeDirectionPosRandomizer;
    // The range is centred on the initial position, not the last one, so repeated turns do not
    // wander off: 100 with a spread of 30 always lands between 70 and 130.
    item.OppositeDirectionPos =
        spread != 0.0f ? Engine::Random::Range(crossAxis - spread, crossAxis + spread) : crossAxis;
    if (item.hasRandomSpeedEachTurn)
        item.RandomizedSpeed = Engine::Random::Range(item.minSpeed, item.maxSpeed);
}

void ParallaxController::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    for (ParallaxItemConfigs& item : parallaxItemsConfigsList_) Move(item, deltaTime);
}

void ParallaxController::Move(ParallaxItemConfigs& item, float deltaTime) const {
    auto* rect = item.rectTransform.Get();
    if (rect == nullptr) return;
    const float velocity = item.hasRandomSpeedEachTurn ? item.RandomizedSpeed : item.speed;
    Engine::Vector2 position = rect->AnchoredPosition();
    // Along the item's axis: its coordinate, its half extent and the background's edges.
    float& along = item.isHorizontal ? position.x : position.y;
    // Both names refer into position, so writing to them changes what is stored at the end.
    float& across = item.isHorizontal ? position.y : position.x;
    const float half = item.isHorizontal ? item.RectWidthHalf : item.RectHeightHalf;
    // With background edges at -500 and 500, an item 100 wide and an offset of 20, the limits are
    // -570 and 570, where the item is fully outside.
    const float start = (item.isHorizontal ? bgStartPosX_ : bgStartPosY_) - half - item.extraMoveOffset;
    const float end = (item.isHorizontal ? bgEndPosX_ : bgEndPosY_) + half + item.extraMoveOffset;
    along += velocity * deltaTime;
    across = item.OppositeDirectionPos;
    // The sign of the speed selects the one limit to test, so an item just placed on the far side
    // is not sent back while it moves inward.
    if (velocity < 0.0f && along < start) {
        // Must come before across is set again, as it chooses the new cross position. A new random
        // speed takes effect from the next frame.
        PrepareTurn(item);
        along = end;
        across = item.OppositeDirectionPos;
    } else if (velocity >= 0.0f && along > end) {
        PrepareTurn(item);
        along = start;
        across = item.OppositeDirectionPos;
    }
    rect->SetAnchoredPosition(position);
}

}  // namespace UI::Common
