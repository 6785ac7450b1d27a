#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {

// What every simulated platform service shares: one instance made on first use (on the main thread),
// a reset to a fresh instance, a steered latency, and answers delivered on the main thread through
// ServiceScheduler that a reset in between drops.
//
//   class ClipService : public SimulatedService<ClipService> {
//   public:
//       static constexpr std::string_view kResetName = "Engine.ClipService";
//       void Ask(std::function<void(int)> onDone) { Answer([this, onDone] { onDone(answer_); }); }
//   private:
//       friend class SimulatedService<ClipService>;
//       ClipService() = default;
//       int answer_ = 0;
//   };
//
// Derived services are copy-assignable value types whose default state is the one of a fresh process.
template <class Derived>
class SimulatedService {
public:
    static Derived& Instance() {
        static Derived* const instance = [] {
            ServiceScheduler::EnsureHooked();
            auto* service = new Derived();
            Resettables::Register(std::string(Derived::kResetName), [service] { service->Reset(); });
            return service;
        }();
        return *instance;
    }

    // Back to a fresh instance; answers still on their way are dropped.
    void Reset() {
        const uint64_t generation = generation_ + 1;
        // Copied from a named value: moving a temporary here trips a false "may be used
        // uninitialized" warning in g++ 12 optimised builds.
        const Derived fresh;
        static_cast<Derived&>(*this) = fresh;
        generation_ = generation;
    }

    // Seconds before an answer arrives (frame-loop real time); anything but a positive number is 0.
    void SetLatency(double seconds) { latencySeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

protected:
    SimulatedService() = default;

    // Runs `apply` on the main thread once the latency has passed, unless the service is reset first.
    void Answer(std::function<void()> apply) { ServiceScheduler::Post(latencySeconds_, Guard(std::move(apply))); }
    // The same on the next scheduler run, without the latency.
    void AnswerAtOnce(std::function<void()> apply) { ServiceScheduler::Post(0, Guard(std::move(apply))); }

    // `f` wrapped so that it does nothing once the service has been reset after this call. Made on the
    // main thread; the wrapper may travel through a worker but must run on the main thread.
    template <class F>
    auto Guard(F f) {
        return [this, generation = generation_, f = std::move(f)](auto&&... args) mutable {
            if (generation == generation_) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    double latencySeconds_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace Engine
