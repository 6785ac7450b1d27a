#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/TemplateRef.h"
#include "gameplay/combo/ComboNumber.h"
#include "gameplay/combo/ComboRocketView.h"
#include "gameplay/combo/ComboTemplates.h"
#include "gameplay/combo/ComboText.h"
#include "gameplay/combo/ComboViewSet.h"
#include "gameplay/pools/ComboNumberPool.h"
#include "gameplay/pools/ComboRocketViewPool.h"
#include "gameplay/pools/ComboTextPool.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

// Shows what the combo counter asks for: texts, numbers and rocket views, each taken from its pool and
// given back when its animation ends.
class ComboVisualController : public Engine::Component {
public:
    Engine::TemplateRef comboTextTemplate{std::string(ComboTemplates::ComboTextName)};
    Engine::TemplateRef comboNumberTemplate{std::string(ComboTemplates::ComboNumberName)};
    Engine::TemplateRef comboRocketViewTemplate{std::string(ComboTemplates::ComboRocketViewName)};
    // Where each pool keeps its idle views; Initialize creates the ones not set.
    Engine::Transform* comboTextRoot = nullptr;
    Engine::Transform* comboNumberRoot = nullptr;
    Engine::Transform* comboRocketViewRoot = nullptr;

    // Once, when the level system initialises: the roots and the pools.
    void Initialize();
    // Each level: listens to the counter's requests.
    void Prepare();
    // The level is gone: stops listening; every view on screen stops and goes back to its pool.
    void Dispose();

    int TextsOnScreen() const { return texts_.OnScreenCount(); }
    int NumbersOnScreen() const { return numbers_.OnScreenCount(); }
    int RocketViewsOnScreen() const { return rocketViews_.OnScreenCount(); }

protected:
    void OnDestroy() override;

private:
    using ComboNumber = ::UI::Windows::Gameplay::ComboUISystem::ComboNumber;
    using ComboRocketView = ::UI::Windows::Gameplay::ComboUISystem::ComboRocketView;

    void OnComboTextRequested(int32_t comboCount, Engine::Vector3 position, ObjectType objectType, bool showNumber);
    void OnComboNumberRequested(int32_t comboCount, Engine::Vector3 position);
    void OnComboTextToRocketRequested(Engine::Vector3 position);
    void ShowText(Engine::Vector3 position, ObjectType objectType);
    void ShowNumber(int32_t comboCount, Engine::Vector3 position, std::function<void()> afterwards);
    Engine::Transform* RootOrCreate(Engine::Transform* root, const char* name);
    void RemoveRequestListeners();

    ComboViewSet<ComboText, GameSystem::Gameplay::ComboTextPool> texts_;
    ComboViewSet<ComboNumber, GameSystem::Gameplay::ComboNumberPool> numbers_;
    ComboViewSet<ComboRocketView, GameSystem::Gameplay::ComboRocketViewPool> rocketViews_;
    std::vector<Engine::ListenerToken> requestListeners_;
};

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
