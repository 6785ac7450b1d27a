#pragma once

// A clip is written as {"name", "length"}; no clip has the name "".

#include "engine/audio/AudioClip.h"
#include "engine/json/JsonConverters.h"

namespace Engine {

ENGINE_DECLARE_JSON_CONVERTERS(AudioClip)

}  // namespace Engine
