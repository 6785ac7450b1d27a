#pragma once

#include <functional>

#include "engine/events/Subscription.h"
#include "engine/tween/Tween.h"

namespace Game {

// Calls back once per run, on the frame after the menu was first entered (the menu and its process
// queue have then settled).
class FirstMenuVisit {
public:
    explicit FirstMenuVisit(std::function<void()> onVisit);
    ~FirstMenuVisit();
    FirstMenuVisit(const FirstMenuVisit&) = delete;
    FirstMenuVisit& operator=(const FirstMenuVisit&) = delete;

    bool Done() const { return done_; }

private:
    void Visit();

    std::function<void()> onVisit_;
    bool done_ = false;
    Engine::Tween pending_;
    Engine::Subscription stateListener_;
};

}  // namespace Game
