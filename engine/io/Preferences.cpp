/*
 * Forwards the getters, setters, deletes and Save to one process-wide PreferenceStore, created
 * under a lock at the first call that needs it. The holder's mutex guards only the pointer; the
 * forwarded work runs after it is released, under the store's own mutex. Reset() drops the
 * pointer, so the next call builds a store from the data path of that moment.
 */
#include "engine/io/Preferences.h"

#include <memory>
#include <mutex>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"

namespace Engine {

namespace {
struct Holder {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store;
};

// Built on first use, so it is ready even for a call made while other globals are still being
// initialised.
Holder& State() {
    static Holder holder;
    return holder;
}

const bool registered = Resettables::Register("Engine.Preferences", [] { Preferences::Reset(); });
}  // namespace

std::shared_ptr<PreferenceStore> Preferences::Store() {
    Holder& holder = State();
    std::lock_guard lock(holder.mutex);
    if (!holder.store)
        holder.store = std::make_shared<PreferenceStore>(Paths::PersistentDataPath() / kFileName);
    return holder.store;
}

void Preferences::Reset() {
    (void)registered;
    Holder& holder = State();
    std::lock_guard lock(holder.mutex);
    // A call in progress holds its own reference, so the old store is freed only when that call
    // ends.
    holder.store.reset();
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Store()->GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int32_t value) {
    Store()->SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store()->SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store()->SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
    return Store()->HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Store()->DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store()->DeleteAll();
}
bool Preferences::Save() {
    return Store()->Save();
}

}  // namespace Engine
