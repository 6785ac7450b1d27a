/*
 * Hands work from other threads to the main thread through one queue guarded by a mutex. Posting
 * only appends to the queue, and the component's Update() takes the whole batch and runs it in
 * order. The queue lives outside the component, so work can be posted before a dispatcher exists,
 * but it runs only once Instance() has created one. Destroying the current dispatcher, or
 * resetting the engine, discards what is still waiting.
 */
#include "sdk/core/utilities/MainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

MainThreadDispatcher*& Current() {
    static MainThreadDispatcher* current = nullptr;
    return current;
}

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Queue& Pending() {
    static Queue queue;
    return queue;
}

void Clear() {
    std::lock_guard lock(Pending().mutex);
    Pending().actions.clear();
}

// The engine reset destroys every object, the dispatcher's included; forget it so the next use
// creates a new one.
const bool registered = Engine::Resettables::Register(
    "Kelmwick.DaduzidozURE.Core.Utilities.MainThreadDispatcher", [] {
        Current() = nullptr;
        Clear();
    });

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    auto*& current = Current();
    if (!current) {
        // No lock guards the pointer, so creation belongs on the main thread; other threads can
        // use Post(), which touches only the queue.
        auto* object = Engine::GameObject::Create("MainThreadDispatcher");
        Engine::SceneManager::MarkPersistent(object);
        current = object->AddComponent<MainThreadDispatcher>();
    }
    return *current;
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(Pending().mutex);
    Pending().actions.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    // std::function needs a copyable callable, so the routine sits behind a shared pointer. It is
    // moved out when the action runs, which makes the action good for one call.
    auto shared = std::make_shared<Engine::Routine>(std::move(routine));
    // The routine runs on whichever dispatcher drains the queue.
    Post([shared] { Instance().StartRoutine(std::move(*shared)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Post(std::move(action)); }

std::future<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // A promise cannot be copied, hence the shared pointer. If the queue is cleared before the
    // action runs, the promise is destroyed unfulfilled and the future reports a broken promise.
    auto promise = std::make_shared<std::promise<void>>();
    auto future = promise->get_future();
    Post([promise, action = std::move(action)] {
        try {
            action();
            promise->set_value();
        } catch (...) {
            // The exception goes to the future alone; Update() does not see it and logs nothing.
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard lock(Pending().mutex);
    return Pending().actions.size();
}

void MainThreadDispatcher::Update() {
    std::unique_lock lock(Pending().mutex);
    // Most frames find nothing queued; they make no queue of their own, since making a deque allocates.
    if (Pending().actions.empty()) return;
    // Swapping the batch out and unlocking before it runs lets an action post more work without
    // deadlocking on the mutex. Such work lands in the emptied queue and waits for the next
    // Update().
    std::deque<std::function<void()>> taken;
    taken.swap(Pending().actions);
    lock.unlock();
    for (auto& action : taken) {
        // Caught per action, so one failure does not cost the rest of the batch its turn.
        try {
            action();
        } catch (const std::exception& e) {
            SDKLog::Exception(e, "MainThreadDispatcher");
        }
    }
}

void MainThreadDispatcher::OnDestroy() {
    // A dispatcher that is no longer the current one, as after a reset, must not clear work meant
    // for its successor.
    if (Current() != this) return;
    Current() = nullptr;
    Clear();
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
