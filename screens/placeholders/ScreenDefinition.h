#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/VectorJson.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/framework/properties/PanelPriority.h"
#include "ui/framework/properties/WindowPriority.h"

namespace UI::Placeholders {

// Which base a placeholder's controller has.
ENGINE_ENUM(ScreenKind, int, (Window, 0), (Popup, 1), (Panel, 2))

// What a placeholder's button does when pressed.
ENGINE_ENUM(ButtonAction, int,
            // Closes the popup.
            (Close, 0))

struct ButtonDefinition {
    std::string name;
    Buttons::CustomButtonType type = Buttons::CustomButtonType::None;
    ButtonAction action = ButtonAction::Close;
};

// Seconds of the screen's fade in and out; 0 for none.
struct FadeDefinition {
    float in = 0.0f;
    float out = 0.0f;
};

// The screen's content frame within the full-screen root, in anchors (0 to 1 of the screen).
struct ContentArea {
    Engine::Vector2 anchorMin{0.0f, 0.0f};
    Engine::Vector2 anchorMax{1.0f, 1.0f};
};

struct ScreenProperties {
    Vantor::UIFramework::WindowPriority windowQueuePriority =
        Vantor::UIFramework::WindowPriority::ForceForeground;
    bool hideOnForegroundLost = true;
    bool isPopup = false;
    bool isDarkenBackgroundActive = true;
    // Panels only: the para-layer.
    Vantor::UIFramework::PanelPriority priority = Vantor::UIFramework::PanelPriority::None;
};

// One entry of "UI/Screens": a placeholder screen and the template registered under its name.
struct ScreenDefinition {
    std::string name;
    ScreenKind kind = ScreenKind::Popup;
    // The localization term of the title; empty for none.
    std::string title;
    ScreenProperties properties;
    FadeDefinition fades;
    ContentArea content;
    std::vector<ButtonDefinition> buttons;
};

ENGINE_JSON_OBJECT(ButtonDefinition, (name, "name"), (type, "type"), (action, "action"))
ENGINE_JSON_OBJECT(FadeDefinition, (in, "in"), (out, "out"))
ENGINE_JSON_OBJECT(ContentArea, (anchorMin, "anchorMin"), (anchorMax, "anchorMax"))
ENGINE_JSON_OBJECT(ScreenProperties, (windowQueuePriority, "windowQueuePriority"),
                   (hideOnForegroundLost, "hideOnForegroundLost"), (isPopup, "isPopup"),
                   (isDarkenBackgroundActive, "isDarkenBackgroundActive"), (priority, "priority"))
ENGINE_JSON_OBJECT(ScreenDefinition, (name, "name"), (kind, "kind"), (title, "title"),
                   (properties, "properties"), (fades, "fades"), (content, "content"), (buttons, "buttons"))

}  // namespace UI::Placeholders
