#pragma once

#include <functional>
#include <future>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// Runs work handed over from other threads (native service callbacks, asynchronous completions) on
// the main thread: queued under one lock from any thread, drained in order once per frame.
class MainThreadDispatcher final : public Engine::Component {
public:
    // The component, created on first use (on the main thread) as the object "MainThreadDispatcher",
    // which survives scene changes.
    static MainThreadDispatcher& Instance();

    // Any thread.
    void Enqueue(Engine::Routine routine);
    void Enqueue(std::function<void()> action);
    // Completed once the action has run (its exception, if any, reaches the future).
    std::future<void> EnqueueAsync(std::function<void()> action);

    // The same as Instance().Enqueue(action), for threads that must not touch the component itself:
    // the queue is drained by whichever dispatcher runs on the main thread.
    static void Post(std::function<void()> action);
    static size_t PendingCount();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
