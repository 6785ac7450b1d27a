#pragma once

#include <string_view>
#include <vector>

#include "engine/events/Subscription.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class IAPManager;
}

namespace Game {

// With --store-log: a line per call the simulated store received and per answer it gave, per purchase
// event of the SDK purchase manager (the screen, whether restored and the US dollar value of a completion;
// the reason of a failure) and per purchase signal and grant of the game. Made before the first scene: it
// follows every purchase manager the SDK creates. Every line starts with kPrefix.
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
    static void Write(std::string_view text);

    Engine::Subscription managersCreated_;
    std::vector<Engine::Subscription> sdkEvents_;
    std::vector<Engine::Subscription> gameSignals_;
};

}  // namespace Game
