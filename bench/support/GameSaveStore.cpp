/*
 * Puts the process-wide engine and save settings into a known state before a benchmark touches the
 * save store. The engine's statics are reset before the data path, settings, secrets and save
 * classes are set, so the reset cannot wipe what the later steps put in place.
 */
#include "bench/support/GameSaveStore.h"

#include <memory>
#include <string>

#include "composition/save/GameSaveClasses.h"
#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Bench {

void OpenGameSaveStore(const std::filesystem::path& folder) {
    // Deletes whatever the folder holds, so pass one that can be lost; a missing folder is no
    // error.
    std::filesystem::remove_all(folder);
    Engine::Resettables::ResetAll();
    Engine::Paths::SetPersistentDataPath(folder);
    auto settings = std::make_shared<Kelmwick::DaduzidozURE::Core::Settings>();
    settings->SaveDatabaseKey.assign(64, 7);
    settings->SelectedKelmwickBackendServerName = "prod";
    settings->IsActiveCloudSaveForAllSave = false;
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SetSettings(settings);
    Kelmwick::DaduzidozURE::Core::Utilities::SecurityUtils::SetSecrets(
        {"bench-user-id-passphrase1", "bench-password-phrase", "bench-legacy-phr", std::string(86, 's')});
    GameSystem::SaveSystem::RegisterGameSaveClasses();
}

}  // namespace Bench
