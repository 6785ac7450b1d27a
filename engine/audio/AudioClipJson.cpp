/*
 * Converts a sound clip to and from a JSON object with a name and a length.
 */
#include "engine/audio/AudioClipJson.h"

#include "engine/json/JsonObject.h"

namespace Engine {

namespace {

template <class BasicJson>
void Write(BasicJson& json, const AudioClip& clip) {
    json = BasicJson::object();
    JsonObject::Write(json, "name", clip.name);
    JsonObject::Write(json, "length", clip.length);
}

template <class BasicJson>
void Read(const BasicJson& json, AudioClip& clip) {
    JsonObject::RequireObject(json);
    // Filled apart from the target, so a throw part-way leaves the caller's clip as it was.
    AudioClip read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "length", read.length);
    clip = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(AudioClip, Write, Read)

}  // namespace Engine
