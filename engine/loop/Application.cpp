/*
 * Reads the application version from the settings asset into the shared state; when the asset
 * gives no usable version, the state stays untouched and false comes back.
 */
#include "engine/loop/Application.h"

#include <fmt/format.h>

#include "engine/io/Paths.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

std::filesystem::path Application::PersistentDataPath() {
    return Paths::PersistentDataPath();
}

bool Application::ApplySettings() {
    const std::optional<nlohmann::json> document = Resources::LoadJson(kSettingsAsset);
    if (!document) return false;  // the loader wrote the reason
    const auto found = document->find("version");
    // find returns end() for a document that is not an object, so a list fails here too. The
    // checks run left to right: get is reached only for a string.
    if (found == document->end() || !found->is_string() || found->get<std::string>().empty()) {
        Log::Error(fmt::format("{} holds no version text: {}; the application version stays {}", kSettingsAsset,
                               JsonExcerpt(*document), Version()));
        return false;
    }
    SetVersion(found->get<std::string>());
    Log::Info("Application version: " + Version());
    return true;
}

}  // namespace Engine
