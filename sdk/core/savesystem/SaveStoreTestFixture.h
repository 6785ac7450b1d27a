#pragma once

// Test support for the save store: a fresh engine, a temporary data folder and SDK settings with a
// database key, for the store's tests only.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing {

inline std::vector<uint8_t> TestDatabaseKey(uint8_t seed = 3) {
    std::vector<uint8_t> key(64);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(seed * 31 + i);
    return key;
}

inline std::shared_ptr<Settings> TestSettings(uint8_t keySeed = 3) {
    auto settings = std::make_shared<Settings>();
    settings->SaveDatabaseKey = TestDatabaseKey(keySeed);
    settings->SelectedKelmwickBackendServerName = "prod";
    settings->IsActiveCloudSaveForAllSave = true;
    settings->LogLevel = LogLevel::Debug;
    return settings;
}

inline Utilities::SecuritySecrets TestSecrets() {
    return {"user-id-pass-phrase-for-t", "password-phrase-test", "legacy-phrase-tst",
            std::string(86, 's')};
}

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataPath_ = std::filesystem::temp_directory_path() / ("save_store_test_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dataPath_);
        Restart();
    }

    void TearDown() override {
        Engine::Resettables::ResetAll();
        std::filesystem::remove_all(dataPath_);
    }

    // A new run of the game on the same device: every static back to its defaults, databases closed.
    void Restart(uint8_t keySeed = 3) {
        Engine::Resettables::ResetAll();
        Engine::Paths::SetPersistentDataPath(dataPath_);
        Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 7, 9, 0, Engine::DateTimeKind::Utc));
        SaveManager::SetSettings(TestSettings(keySeed));
        Utilities::SecurityUtils::SetSecrets(TestSecrets());
    }

    std::filesystem::path dataPath_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
