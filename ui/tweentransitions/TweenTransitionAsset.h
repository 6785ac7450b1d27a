#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace UI::TransitionSystem {

class ATweenTransition;

// What a transition's resource file reads as: the subclass named by its "type" member with the subclass's
// fields ("BreathTransition": additionPercent, duration, ease, loopCount; "ScaleChangeTransition":
// targetScale, duration). Eases are written by name ("OutSine"). Cached by Resources, so the transition
// inside is shared by every button that names the path.
struct TweenTransitionAsset {
    std::shared_ptr<ATweenTransition> transition;
};

// Raises on an unknown type, an unknown ease or a bad value; Resources turns that into an error line.
void from_json(const nlohmann::json& json, TweenTransitionAsset& asset);

}  // namespace UI::TransitionSystem
