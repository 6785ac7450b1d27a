#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "gameplay/combo/ComboView.h"

namespace Engine {
class Transform;
}

namespace UI::Windows::Gameplay::ComboUISystem {

// The rocket that a long chain earns: it pops up over the find, waits for the combo rocket tutorial to
// allow it, then its icon leaves as the combo rocket and the view shrinks away.
class ComboRocketView : public GameSystem::RevovaZevuvi::ComboVisualSystem::ComboView {
public:
    Engine::Transform* rocketIconTransform = nullptr;

    void OnGet() override;

    // onSendRocket gets the icon's transform, where the combo rocket leaves from; onComplete runs once the
    // view has shrunk away.
    void Show(Engine::Vector3 position, std::function<void(Engine::Transform*)> onSendRocket,
              std::function<void()> onComplete);

protected:
    void StopAnimation() override;

private:
    void RequestLaunch();
    void Launch(uint64_t show);

    std::function<void(Engine::Transform*)> onSendRocket_;
    std::function<void()> onComplete_;
    // Counts the view's animations: an answer of the tutorial launches only the animation that asked.
    uint64_t show_ = 0;
};

}  // namespace UI::Windows::Gameplay::ComboUISystem
