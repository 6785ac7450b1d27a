#pragma once

#include "core/audio/AudioTable.h"

namespace ContentGen {

// The sound of every AudioEnum member, the coin sounds, the two music tracks and the controllers'
// extra sources (assets/Settings/AudioTable.json).
Audio::AudioTable BuildAudioTable();

}  // namespace ContentGen
