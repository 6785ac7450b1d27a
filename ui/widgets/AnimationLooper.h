#pragma once

#include "engine/objects/Component.h"

namespace UI::Common::AnimationLooper {

// A marker that templates carry; it has no behaviour of its own.
class AnimationLooper : public Engine::Component {};

}  // namespace UI::Common::AnimationLooper
