#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "core/Forward.h"
#include "core/data/gameplay/InputState.h"
#include "engine/events/Subscription.h"
#include "engine/random/SubtractiveRandom.h"
#include "gameplay/Forward.h"

namespace Game::Bot {

class MapAim;
class TouchPlayer;

// How a hand plays a level: the chances drawn before each find and the rest after each gesture.
struct PlayStyle {
    // A tap on an empty map spot before the find.
    double errorRate = 0.0;
    // A hint press before the find, while hints are left.
    double hintRate = 0.0;
    // A pinch zooming in before the find.
    double pinchRate = 0.0;
    // Targets drawn among the unfound objects; otherwise the first in level order.
    bool drawTargets = false;
    // Seconds of rest after a gesture: at least `restSeconds`, plus up to `restSpread` drawn.
    double restSeconds = 0.2;
    double restSpread = 0.0;
};

// Plays the level on screen towards its next find, one gesture at a time: the first-level tutorial's
// steps as they come (the step's target, the zoom step's pinch, the hint button, the info panel),
// otherwise an optional wrong tap, hint press (at 0 hints it opens the buy popup) or pinch, then the
// target brought into view and tapped.
class LevelHand {
public:
    enum class Progress { Busy, Found, NothingLeft };

    LevelHand(TouchPlayer& touch, const MapAim& aim, int32_t seed, PlayStyle style);

    // Called once a frame while a level is on screen; Found once for each new find of the level.
    Progress Step();
    // A tap on an empty map spot once the hand is ready and the map takes input; false while it is
    // busy, the map takes none, or no spot is found.
    bool TapEmptySpot();
    // The one touch that starts a level's countdown, once the hand is ready and the map takes input;
    // then a rest, so that the countdown can answer before another.
    void StartCountdown();
    // Forgets the chosen target and the extras already drawn for it (a new level, a continue).
    void Reset();

    // Objects found since the hand was made, by its taps or otherwise.
    int TotalFinds() const { return totalFinds_; }

private:
    Progress PlayTutorialStep(const GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData& step);
    Progress PlayFind();
    // The extras before a find, drawn once per target and played one a gesture; true when one was played.
    void DrawExtras();
    bool PlayExtra();
    // The chosen unfound object; objects found covered are left for later while others remain.
    GameSystem::RevovaZevuvi::MapSystem::SelectableItem* Target();
    // A target covered by its neighbours' tap areas: zoom in on it, or at the closest zoom skip it.
    void UncoverOrSkip(const GameSystem::RevovaZevuvi::MapSystem::SelectableItem& target);
    bool Draw(double chance);
    void Rest();

    TouchPlayer& touch_;
    const MapAim& aim_;
    Engine::SubtractiveRandom random_;
    PlayStyle style_;
    std::string targetId_;
    // Ids of objects found covered since the last find.
    std::unordered_set<std::string> covered_;
    bool extrasDrawn_ = false;
    bool pendingWrongTap_ = false;
    bool pendingHint_ = false;
    bool pendingPinch_ = false;
    int newFinds_ = 0;
    int totalFinds_ = 0;
    GameSystem::InputSystem::InputState inputState_ = GameSystem::InputSystem::InputState::Finished;
    Engine::Subscription findListener_;
    Engine::Subscription hintListener_;
    Engine::Subscription inputListener_;
};

}  // namespace Game::Bot
