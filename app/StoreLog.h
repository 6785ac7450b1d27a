#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/loop/FrameLoop.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class IAPManager;
}

namespace Game {

// With --store-log: a line per call the simulated store received and per answer it gave, per purchase
// event of the SDK purchase manager (the screen, whether restored and the US dollar value of a completion;
// the reason of a failure) and per purchase signal and grant of the game. Made before the first scene: it
// follows every purchase manager the SDK creates, and hears a completion signal before the purchase layer
// does, so the grants that layer makes while handling it (the pack's rewards, the no-ads news) are named
// with their pack until the frame ends. Every line starts with kPrefix.
class StoreLog {
public:
    static constexpr std::string_view kPrefix = "Store: ";

    StoreLog();
    ~StoreLog();
    StoreLog(const StoreLog&) = delete;
    StoreLog& operator=(const StoreLog&) = delete;

private:
    void Follow(Kelmwick::DaduzidozURE::Core::IAP::IAPManager& iap);
    void FollowTheGame();
    void FollowTheGrants();
    static void Write(std::string_view text);

    Engine::Subscription managersCreated_;
    std::vector<Engine::Subscription> sdkEvents_;
    std::vector<Engine::Subscription> gameSignals_;
    // The pack whose completion the game is handling this frame; empty outside one.
    std::string granting_;
    Engine::FrameLoop::CallbackId grantWindowEnd_ = 0;
};

}  // namespace Game
