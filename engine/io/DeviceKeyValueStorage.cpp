/*
 * Keeps text values by key in a preference store that is saved after each change. Two shared
 * instances, one per file name, live in a holder behind a mutex and are created when first asked
 * for. The registered reset drops them, so the next request builds new ones from the path valid
 * then. While the failing switch is on, calls return an error before they touch the store.
 */
#include "engine/io/DeviceKeyValueStorage.h"

#include <mutex>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"

namespace Engine {

namespace {
constexpr const char* kUnavailable = "device key-value storage is unavailable";

struct Holder {
    std::mutex mutex;
    std::shared_ptr<DeviceKeyValueStorage> backedUp;
    std::shared_ptr<DeviceKeyValueStorage> keychain;
};

Holder& State() {
    static Holder holder;
    return holder;
}

// The member pointer picks the slot, so both stores share one locked check-and-create; without the
// lock, two threads asking first could get different objects.
std::shared_ptr<DeviceKeyValueStorage> Open(std::shared_ptr<DeviceKeyValueStorage> Holder::*slot,
                                            std::string_view fileName) {
    Holder& holder = State();
    std::lock_guard lock(holder.mutex);
    auto& storage = holder.*slot;
    if (!storage) storage = std::make_shared<DeviceKeyValueStorage>(Paths::PersistentDataPath() / fileName);
    return storage;
}

const bool registered = Resettables::Register("Engine.DeviceKeyValueStorage", [] {
    Holder& holder = State();
    std::lock_guard lock(holder.mutex);
    // Only the holder's references go: a caller that still has the pointer keeps using the old
    // object.
    holder.backedUp.reset();
    holder.keychain.reset();
});
}  // namespace

std::shared_ptr<DeviceKeyValueStorage> DeviceKeyValueStorage::BackedUp() {
    (void)registered;
    return Open(&Holder::backedUp, kBackedUpFileName);
}

std::shared_ptr<DeviceKeyValueStorage> DeviceKeyValueStorage::Keychain() {
    return Open(&Holder::keychain, kKeychainFileName);
}

DeviceKeyValueStorage::DeviceKeyValueStorage(std::filesystem::path file)
    : store_(std::move(file), FileAccess::OwnerOnly) {}

IoStatus DeviceKeyValueStorage::Persist() {
    return store_.Save()
               ? IoStatus::Ok()
               : IoStatus::Fail("device key-value storage could not write " + store_.File().string());
}

IoStatus DeviceKeyValueStorage::SetString(std::string_view key, std::string_view value) {
    if (failing_) return IoStatus::Fail(kUnavailable);
    store_.SetString(key, value);
    return Persist();
}

IoResult<std::optional<std::string>> DeviceKeyValueStorage::GetString(std::string_view key) const {
    using Result = IoResult<std::optional<std::string>>;
    if (failing_) return Result::Fail(kUnavailable);
    std::optional<PreferenceStore::Value> value = store_.Get(key);
    // A value of another type under the key counts as absent, not as a failure.
    if (!value || !std::holds_alternative<std::string>(*value)) return Result::Ok(std::nullopt);
    return Result::Ok(std::get<std::string>(std::move(*value)));
}

IoStatus DeviceKeyValueStorage::DeleteKey(std::string_view key) {
    if (failing_) return IoStatus::Fail(kUnavailable);
    store_.DeleteKey(key);
    return Persist();
}

IoStatus DeviceKeyValueStorage::Synchronize() {
    if (failing_) return IoStatus::Fail(kUnavailable);
    // Nothing is written here, since SetString and DeleteKey save at once.
    ++synchronizeCount_;
    return IoStatus::Ok();
}

}  // namespace Engine
