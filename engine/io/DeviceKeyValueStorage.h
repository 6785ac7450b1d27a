#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/IoResult.h"
#include "engine/io/PreferenceStore.h"

namespace Engine {

// Stand-in for the device's text stores that outlive the game's own data: the backed-up (cloud)
// key-value storage and the keychain (secure storage). Values are text by key, kept in memory and
// written through at once to a JSON file of the data folder (owner-only access), so that a value
// written in one run is read in the next. Tests steer it: SetFailing makes every call fail, as an
// unavailable native store would, and SynchronizeCount tells how often a sync was asked for.
class DeviceKeyValueStorage {
public:
    static constexpr std::string_view kBackedUpFileName = "BackedUpKeyValueStorage.json";
    static constexpr std::string_view kKeychainFileName = "KeychainStorage.json";

    // The two device stores, opened on first use from Paths::PersistentDataPath(). Registered with
    // Resettables: a reset reopens them from the current data folder and clears the test steering.
    static std::shared_ptr<DeviceKeyValueStorage> BackedUp();
    static std::shared_ptr<DeviceKeyValueStorage> Keychain();

    explicit DeviceKeyValueStorage(std::filesystem::path file);

    IoStatus SetString(std::string_view key, std::string_view value);
    // The value, or an empty optional when the key is absent; a failure only when the store fails.
    IoResult<std::optional<std::string>> GetString(std::string_view key) const;
    IoStatus DeleteKey(std::string_view key);
    IoStatus Synchronize();

    void SetFailing(bool failing) { failing_ = failing; }
    size_t SynchronizeCount() const { return synchronizeCount_; }

private:
    IoStatus Persist();

    PreferenceStore store_;
    std::atomic<bool> failing_ = false;
    std::atomic<size_t> synchronizeCount_ = 0;
};

}  // namespace Engine
