#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/loop/FrameLoop.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {
class AdManager;
}
namespace SDKBinding::Ads {
struct AdRequestRecord;
}

namespace Game {

// With --ad-log: a line per ad event of the SDK ad manager (frame, event, placement, screen, network,
// unit, revenue where the event has them), per load the simulated network received (with the consent
// flag it carried) and per request the game's ad binding answered. Made before the first scene: it
// follows every ad manager the SDK creates. Every line starts with kPrefix.
class AdLog {
public:
    static constexpr std::string_view kPrefix = "Ad: ";

    AdLog();
    ~AdLog();
    AdLog(const AdLog&) = delete;
    AdLog& operator=(const AdLog&) = delete;

private:
    void Follow(Kelmwick::DaduzidozURE::Core::Ads::AdManager& ads);
    template <class... Args>
    void Follow(Engine::Event<Args...>& event, std::string_view name);
    void FollowCount(Engine::Event<int>& event, std::string_view name, bool isBanner);
    void WriteStart(const Kelmwick::DaduzidozURE::Core::Ads::AdManager& ads);
    static void WriteRequest(const SDKBinding::Ads::AdRequestRecord& record);
    // The loads the network recorded since the last call (they are asked for after the manager's event).
    void WriteNewLoads();
    static void Write(std::string_view text);

    Engine::Subscription managersCreated_;
    Engine::Subscription requestsAnswered_;
    std::vector<Engine::Subscription> sdkEvents_;
    Engine::FrameLoop::CallbackId loadWatch_ = 0;
    size_t loadsWritten_ = 0;
};

}  // namespace Game
