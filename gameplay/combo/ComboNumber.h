#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "gameplay/combo/ComboView.h"

namespace Engine {
class WorldText;
}

namespace UI::Windows::Gameplay::ComboUISystem {

// The "x{0}" count of a chain over a find; it grows towards each combo-rocket find and is largest on it.
class ComboNumber : public GameSystem::RevovaZevuvi::ComboVisualSystem::ComboView {
public:
    static constexpr float MinSize = 0.9f;
    static constexpr float MaxSize = 1.76f;

    Engine::WorldText* text = nullptr;

    // onComplete runs once the number has faded.
    void Show(int32_t comboCount, Engine::Vector3 worldPosition, std::function<void()> onComplete);

    // The peak scale for a count: in-quad from MinSize to MaxSize over the count's place in its period
    // of `interval` finds, the last find of a period largest. An interval of 0 or less has no period,
    // so every count is largest.
    static float SizeFor(int32_t comboCount, int32_t interval);
};

}  // namespace UI::Windows::Gameplay::ComboUISystem
