/*
 * Keeps one process-wide list of reset callbacks behind a mutex. Registering appends to it, and a
 * full reset runs the callbacks in registration order.
 */
#include "engine/core/Resettables.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so a static initialiser elsewhere can register whatever the initialisation
// order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

bool Resettables::Register(std::string name, std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void Resettables::ResetAll() {
    std::vector<Entry> snapshot;
    {
        // Only the copy is made under the lock. The callbacks run unlocked, so one that calls
        // Register or Count does not deadlock on the non-recursive mutex.
        std::lock_guard lock(Mutex());
        snapshot = Entries();
    }
    for (const auto& e : snapshot) e.reset();
}

size_t Resettables::Count() {
    std::lock_guard lock(Mutex());
    return Entries().size();
}

}  // namespace Engine
