#pragma once

#include <memory>
#include <string>

#include "core/Forward.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {

// A label that always shows the player's gold, grouped with dots; it follows every gold grant and spend.
class GoldIndicator : public Engine::Component {
public:
    Engine::WeakRef<Engine::UI::TextLabel> goldAmountText;

    void UpdateText();
    // The saved gold as the gold labels show it (1234567 as "1.234.567").
    static std::string SavedGoldText();

protected:
    void Awake() override;
    void OnEnable() override { UpdateText(); }

private:
    void OnGoldChanged(std::shared_ptr<GameSystem::Data::RewardSignalMeta> meta);
};

}  // namespace UI::Widgets
