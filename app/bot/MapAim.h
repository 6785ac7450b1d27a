#pragma once

#include <optional>
#include <utility>

#include "engine/events/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SubtractiveRandom;
class Transform;
}

namespace Game::Bot {

// Where a player's finger goes on the map: screen points of world points through the main camera,
// the part of the screen that the gameplay window's panels leave free, pans that bring a point into
// it, and empty map spots for wrong taps. Screen pixels, origin bottom left.
class MapAim {
public:
    // Share of the screen height covered by each panel until the window reports its margins.
    static constexpr float kDefaultPanelShare = 0.15f;
    // Share of the screen width kept free at each side.
    static constexpr float kSideShare = 0.08f;

    MapAim();

    // Empty without a main camera.
    static std::optional<Engine::Vector2> ScreenPoint(Engine::Vector3 world);
    static bool OnScreen(Engine::Vector2 screen);
    // Whether the point lies in the free part of the screen, between the panels and off the edges.
    bool IsFree(Engine::Vector2 screen) const;
    Engine::Vector2 Middle() const;
    // A one-finger pan (from, to) that moves the world point seen at `screen` towards the middle, with
    // both ends inside the free part.
    std::pair<Engine::Vector2, Engine::Vector2> PanTowardsMiddle(Engine::Vector2 screen) const;
    // A screen point on the object where a tap finds it: its first hit on the object layer is the
    // object itself, not a found or unfound neighbour whose area overlaps it. Points nearer the object's
    // centre come first; `freeOnly` keeps to the free part of the screen, else anywhere on it. Empty when
    // no such point is on the screen.
    std::optional<Engine::Vector2> TapPointOn(const Engine::Transform& target, bool freeOnly) const;
    // A seeded spot of the free part whose point cast meets the map's background and no object, with
    // no interface element over it to take the tap; empty when a few draws find none.
    std::optional<Engine::Vector2> EmptyMapSpot(Engine::SubtractiveRandom& random) const;

private:
    // Bottom and top of the free part, in pixels.
    float Bottom() const;
    float Top() const;
    void OnMapMarginsChanged(float bottomCanvasPixels, float topCanvasPixels);

    float bottomShare_ = kDefaultPanelShare;
    float topShare_ = kDefaultPanelShare;
    Engine::Subscription margins_;
};

}  // namespace Game::Bot
