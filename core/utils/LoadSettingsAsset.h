#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "core/logging/AppLog.h"
#include "engine/resources/Resources.h"

namespace GameSystem::RevovaZevuvi::Settings {

// A settings asset from the built-in resources. A missing or unreadable one (Resources writes why) gives
// the asset's default values after an error line, so its readers always have an asset.
template <class Asset>
std::shared_ptr<const Asset> LoadSettingsAsset(std::string_view path) {
    if (std::shared_ptr<const Asset> asset = Engine::Resources::Load<Asset>(path)) return asset;
    // Qualified in full: a test batch may declare a nearer `Common` namespace before this header.
    ::Common::AppLog::Error(
        fmt::format("Settings asset '{0}' could not be loaded; its defaults are used", path), "LoadSettingsAsset");
    return std::make_shared<const Asset>();
}

}  // namespace GameSystem::RevovaZevuvi::Settings
