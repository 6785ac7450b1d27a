#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "economy/rewards/MenuRewardsControllerBase.h"
#include "engine/objects/WeakRef.h"

namespace UI::RewardSystem {

// One queued reward: the controller that plays it, its group key, and the call that starts it. The
// controller's blocking is taken when it is queued, so a discarded reward can release its blocker even
// after the controller is gone.
class RewardRunner {
public:
    RewardRunner(RewardControllers::MenuRewardsControllerBase* controller, int32_t priority,
                 std::function<void()> action)
        : controller_(controller),
          priority_(priority),
          id_(controller->Id()),
          blocking_(controller->IsBlockingUI()),
          action_(std::move(action)) {}

    RewardControllers::MenuRewardsControllerBase* Controller() const { return controller_.Get(); }
    int32_t Priority() const { return priority_; }
    // The controller's class name: the id its input blocker goes by.
    const std::string& Id() const { return id_; }
    bool IsBlocking() const { return blocking_; }
    // Whether its controller has reported this reward done.
    bool IsReported() const { return reported_; }
    void MarkReported() { reported_ = true; }
    void Invoke() const {
        if (action_) action_();
    }
    // Blocks or releases the player's input under this reward's id, when its controller blocks.
    void SetInputBlocked(bool block) const;

private:
    Engine::WeakRef<RewardControllers::MenuRewardsControllerBase> controller_;
    int32_t priority_;
    std::string id_;
    bool blocking_;
    bool reported_ = false;
    std::function<void()> action_;
};

}  // namespace UI::RewardSystem
