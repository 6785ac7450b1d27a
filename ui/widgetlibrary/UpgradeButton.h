#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {

// A title, a price and two icons over a toolkit button; disabled, the icons show their disabled sprites.
class UpgradeButton : public Engine::Component {
public:
    Engine::WeakRef<Engine::UI::Button> button;
    Engine::WeakRef<Engine::UI::TextLabel> titleText;
    Engine::WeakRef<Engine::UI::TextLabel> currencyText;
    Engine::WeakRef<Engine::UI::Image> upgradeIconImage;
    Engine::WeakRef<Engine::UI::Image> currencyIconImage;
    std::shared_ptr<Engine::Sprite> upgradeIconDisabledSprite;
    std::shared_ptr<Engine::Sprite> currencyIconDisabledSprite;

    void SetCurrency(int currencyAmount);
    void SetTitleText(std::string text);
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled_; }

protected:
    void Awake() override;

private:
    bool isEnabled_ = true;
    // The icons' sprites when the button was created.
    std::shared_ptr<Engine::Sprite> upgradeIconOriginalSprite_;
    std::shared_ptr<Engine::Sprite> currencyIconOriginalSprite_;
};

}  // namespace UI::Widgets
