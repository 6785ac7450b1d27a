#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/TemplateRef.h"
#include "ui/framework/MenuConfigurations.h"

namespace Vantor::UIFramework {

class UIFrame;

// The frame template, the menu and the screens to instance and register once at start-up.
class UISettings {
public:
    static constexpr std::string_view ResourcePath = "UI/UISettings";

    struct Values {
        Engine::TemplateRef uiFramePrefab{"UIFrame"};
        bool deactivateScreenGOs = true;
        Engine::Vector3 canvasPosition{50.0f, 5.0f, 0.0f};
        UIFramework::MenuConfigurations menuConfigurations;
        std::vector<Engine::TemplateRef> screensToRegister;
    };

    UISettings() = default;
    explicit UISettings(Values values) : values_(std::move(values)) {}

    // The resource "UI/UISettings"; its defaults (the built-in frame, no screens) after an error line
    // when it is missing or unreadable.
    static std::shared_ptr<const UISettings> Load();

    const Values& Data() const { return values_; }
    const UIFramework::MenuConfigurations& MenuConfigurations() const { return values_.menuConfigurations; }

    // The new frame, placed at the canvas position; with `instanceAndRegisterScreens` every screen of
    // GetScreens() is instanced and registered. A missing template is logged and skipped. Null (with an
    // error line) when the frame template is missing or has no UIFrame.
    UIFrame* CreateUIInstance(bool instanceAndRegisterScreens) const;
    // screensToRegister, then the menu pages and the navigation panel (scrollable) or the menu screen.
    std::vector<Engine::TemplateRef> GetScreens() const;

    template <class BasicJson>
    friend void from_json(const BasicJson& json, UISettings& settings);

private:
    Values values_;
};

}  // namespace Vantor::UIFramework
