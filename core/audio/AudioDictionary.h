#pragma once

#include "core/audio/AudioData.h"
#include "core/audio/AudioEnum.h"
#include "core/containers/SerializedDictionary.h"

namespace Audio {

// The sound of every AudioEnum member, shared by both controllers.
class AudioDictionary : public Common::SerializedDictionary<AudioEnum, AudioData> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace Audio
