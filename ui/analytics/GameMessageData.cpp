/*
 * Turns the two log messages into JSON: each ToJObject chains its fields into a RecordWriter made
 * for the given path, and Take ends the chain with the finished record.
 */
#include "ui/analytics/GameMessageData.h"

namespace SDKBinding::Analytics {

using Kelmwick::Pondmetrics::Events::RecordWriter;

Engine::Json ProfileUpdatedMessageData::ToJObject(const std::string& path) const {
    return RecordWriter(path)
        .Bool("profile_name_changed", ProfileNameChanged)
        .Integer("avatar_id", AvatarId)
        .Integer("frame_id", FrameId)
        .Take();
}

Engine::Json UserTagMessageData::ToJObject(const std::string& path) const {
    return RecordWriter(path).Text("tag", Tag).Take();
}

}  // namespace SDKBinding::Analytics
