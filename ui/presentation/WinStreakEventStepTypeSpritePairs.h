#pragma once

#include "core/containers/SerializedDictionary.h"
#include "core/sprites/SpriteReference.h"
#include "features/winstreak/WinStreakEventStepType.h"

namespace UI::Presentation {

// The win-streak stage view's background sprite per stage look; set on the template.
class WinStreakEventStepTypeSpritePairs
    : public ::Common::SerializedDictionary<GameSystem::WinStreakEvent::WinStreakEventStepType,
                                            ::Common::SpriteReference> {};

}  // namespace UI::Presentation
