/*
 * Holds the fields of two log messages behind the base's ToJObject, so the client can write either
 * without knowing its fields. PondmetricsEventHelper creates them as shared pointers and passes
 * them to SendLogEvent.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/data/LogRecords.h"

namespace SDKBinding::Analytics {

// The message of the "profile_updated" log event.
class ProfileUpdatedMessageData final
    : public Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::MessageData {
public:
    ProfileUpdatedMessageData(bool profileNameChanged, int32_t avatarId, int32_t frameId)
        : ProfileNameChanged(profileNameChanged), AvatarId(avatarId), FrameId(frameId) {}
    Engine::Json ToJObject(const std::string& path) const override;

    // Records that the name changed, not the name itself, so the new name stays out of the event.
    bool ProfileNameChanged;
    int32_t AvatarId;
    int32_t FrameId;
};

// The message of the "user_tag" log event.
class UserTagMessageData final : public Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::MessageData {
public:
    explicit UserTagMessageData(std::string tag) : Tag(std::move(tag)) {}
    Engine::Json ToJObject(const std::string& path) const override;

    std::string Tag;
};

}  // namespace SDKBinding::Analytics
