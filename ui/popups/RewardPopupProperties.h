#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "ui/framework/properties/WindowProperties.h"

namespace UI::Popups {

// What a reward popup shows and grants on close: its title, the rewards as the feature sent them and
// the change record they were granted under.
class RewardPopupProperties : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "UI.Popups.RewardPopupProperties";

    RewardPopupProperties() = default;
    RewardPopupProperties(std::string title,
                          std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> rewardMetas,
                          std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo)
        : Title(std::move(title)), RewardMetas(std::move(rewardMetas)), DiffInfo(std::move(diffInfo)) {}

    std::string_view FullTypeName() const override { return FullName; }

    std::string Title;
    std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>> RewardMetas;
    std::shared_ptr<GameSystem::Data::DiffInfo> DiffInfo;
};

}  // namespace UI::Popups
