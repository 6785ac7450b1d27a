#pragma once

#include <string>

namespace Engine {

// A named stretch of animation: the player only needs how long it runs and whether it starts over.
struct AnimationClip {
    std::string name;
    float lengthSeconds = 0.0f;
    bool loop = false;
};

}  // namespace Engine
