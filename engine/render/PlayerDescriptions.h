#pragma once

#include <optional>
#include <string>

namespace Engine {

class Component;

// The interface dump's short forms of the animation players: `Skeleton("Small", skin "Small", track 0
// "Idle" 0.40 s loop, mirrored)`, `Timeline("ChestEntrance", playing 0.50 of 1.00 s, once)`; empty for
// other components.
std::optional<std::string> DescribeAnimationPlayer(const Component& component);

}  // namespace Engine
