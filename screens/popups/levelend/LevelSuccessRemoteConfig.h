#pragma once

#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::Popups::LevelSuccess {

struct LevelSuccessRemoteConfig
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<LevelSuccessRemoteConfig> {
    static constexpr std::string_view FullName = "UI.Popups.LevelSuccess.LevelSuccessRemoteConfig";

    // Off: the success popup offers only the way home.
    ENGINE_FIELD(bool, IsNextLevelButtonActive, false);
};

}  // namespace UI::Popups::LevelSuccess
