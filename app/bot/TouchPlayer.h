#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Game::Bot {

class MapAim;

// A finger on the level's screen: one scripted gesture at a time (a tap, a pan, a pinch) or a press of
// an interface button by its path (the HUD widgets, the intro, popups) or of the tutorial's info panel,
// each followed by a rest, with a count of each.
class TouchPlayer {
public:
    struct Counts {
        int taps = 0;       // on objects and empty spots
        int emptyTaps = 0;  // of those, on spots without an object
        int pans = 0;
        int pinches = 0;
        int hints = 0;
    };
    // What TapOrBringIntoView did; Covered: nothing, the object is in reach but every point of it is
    // covered by a neighbour's tap area; OffScreen: nothing, there is no camera.
    enum class Aim { Tapped, Panned, ZoomedOut, Covered, OffScreen };

    // Pans towards an object before tapping it wherever it is on screen.
    static constexpr int kMaxPansPerTarget = 3;
    // Frames of finger movement of a pan: a fraction of a second.
    static constexpr int kPanFrames = 12;

    explicit TouchPlayer(const MapAim& aim) : aim_(aim) {}

    // The last gesture has been applied and the rest after it is over.
    bool Ready();
    // Seconds of (unscaled) game time to wait once the current gesture has been applied.
    void RestAfter(double seconds);

    // Taps the object at a point where the tap finds it, in the free part of the screen; else pans it
    // towards the middle, or after a few pans taps it wherever it is on screen, or zooms out when it is
    // off the screen.
    Aim TapOrBringIntoView(const Engine::Transform& target);
    // Taps the object where it is, at a point where the tap finds it; false when there is none on screen.
    bool TapIfOnScreen(const Engine::Transform& target);
    void Tap(Engine::Vector2 screen);
    void TapEmptySpot(Engine::Vector2 screen);
    void Pan(Engine::Vector2 from, Engine::Vector2 to, int moveFrames = kPanFrames);
    // A short pan in the middle of the map: it starts a countdown and finds nothing.
    void Nudge();
    // Two fingers around `centre`, drawn apart by `spread` pixels (together when negative).
    void Pinch(Engine::Vector2 centre, float spread);
    // Whether the interface object at a path is there to press: not there or inactive (Absent), there
    // but taking no tap now (Waiting: covered, or its button not interactable), or Ready.
    enum class ButtonState { Absent, Waiting, Ready };
    static ButtonState StateOf(std::string_view path);
    static bool Pressable(std::string_view path) { return StateOf(path) == ButtonState::Ready; }
    // A tap on the interface object at this path ("HintWidget", "BuyBoosterPopup/BuyButton") when it is
    // Ready, logged as "Bot: taps <path>"; false otherwise.
    bool Press(std::string_view path);
    // The hint widget's press; false while it takes none.
    bool PressHint();
    // The tutorial info panel's press; false until the panel takes it.
    bool PressInfoPanel();

    const Counts& Done() const { return counts_; }

private:
    const MapAim& aim_;
    Counts counts_;
    int pansAtTarget_ = 0;
    double rest_ = 0.0;
    // Unscaled game time from which the next gesture may start; set once the queued one is applied.
    double readyAt_ = 0.0;
    bool resting_ = true;
};

}  // namespace Game::Bot
