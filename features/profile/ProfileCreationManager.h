#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/data/EconomyEnums.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"

namespace GameSystem::Modules::ProfileCreate {

// Stand-in for the profile manager until the profile feature's issue replaces it: records the frames
// and avatars it is asked to unlock.
class ProfileCreationManager : public Engine::Component, public Managers::IManager {
public:
    struct Unlock {
        Enum::NonConsumableItemType itemType;
        int32_t id;
        std::shared_ptr<Data::DiffInfo> diffInfo;
    };

    void OnRemoteConfigLoaded() override {}
    void Initialize() override {}

    void UnlockFrame(int32_t frameId, std::shared_ptr<Data::DiffInfo> diffInfo) {
        unlocks_.push_back({Enum::NonConsumableItemType::Frame, frameId, std::move(diffInfo)});
    }
    void UnlockAvatar(int32_t avatarId, std::shared_ptr<Data::DiffInfo> diffInfo) {
        unlocks_.push_back({Enum::NonConsumableItemType::Avatar, avatarId, std::move(diffInfo)});
    }

    const std::vector<Unlock>& Unlocks() const { return unlocks_; }

private:
    std::vector<Unlock> unlocks_;
};

}  // namespace GameSystem::Modules::ProfileCreate
