/*
 * Holds one on/off flag for the whole process, on at start and set back to on by a reset.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

bool running_ = true;
const bool registered = Resettables::Register("Engine.AudioOutput", [] { running_ = true; });

}  // namespace

void AudioOutput::Start() {
    running_ = true;
}

void AudioOutput::Stop() {
    running_ = false;
}

bool AudioOutput::IsRunning() {
    return running_;
}

}  // namespace Engine
