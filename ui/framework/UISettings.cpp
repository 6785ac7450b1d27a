/*
 * Reads the UI settings from their JSON resource and turns them into a live frame with its
 * screens. Load gives the parsed settings or the defaults, GetScreens flattens the screen list and
 * the menu into one ordered list, and CreateUIInstance builds the frame and hands each entry to
 * InstanceAndRegister. A problem with the frame template ends the work with null, while a problem
 * with one screen is logged and costs only that screen.
 */
#include "ui/framework/UISettings.h"

#include "core/logging/AppLog.h"
#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TemplateRefJson.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/resources/Resources.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/controllers/IUIScreenController.h"

namespace Vantor::UIFramework {

using Common::AppLog;

// Each pair binds a member to its JSON key, so renaming a key here means changing the asset as
// well.
ENGINE_JSON_OBJECT(NavigationMenuItemMeta, (shadow, "shadow"), (outline, "outline"),
                   (selectedSprite, "selectedSprite"), (unselectedSprite, "unselectedSprite"),
                   (title, "title"))
ENGINE_JSON_OBJECT(MenuScreenConfigurations, (screenPrefab, "screenPrefab"),
                   (navigationMenuConfigurations, "navigationMenuConfigurations"))
ENGINE_JSON_OBJECT(ScrollableMenuConfigurations, (startingIndex, "startingIndex"),
                   (navigationPanel, "navigationPanel"), (screenConfigurations, "screenConfigurations"))
ENGINE_JSON_OBJECT(MenuConfigurations, (scrollable, "scrollable"),
                   (scrollableMenuConfigurations, "scrollableMenuConfigurations"), (menuScreen, "menuScreen"))
ENGINE_JSON_OBJECT(UISettings::Values, (uiFramePrefab, "uiFramePrefab"),
                   (deactivateScreenGOs, "deactivateScreenGOs"), (canvasPosition, "canvasPosition"),
                   (menuConfigurations, "menuConfigurations"), (screensToRegister, "screensToRegister"))

template <class BasicJson>
void from_json(const BasicJson& json, UISettings& settings) {
    // The values are converted in full before the assignment, so a conversion that throws leaves
    // the settings as they were.
    settings.values_ = json.template get<UISettings::Values>();
}

namespace {

// Only an exact member name counts: a template named "homewindow" or "43" keeps its own name.
std::optional<::UI::ScreenId> ParseScreenId(const std::string& name) {
    // The result also serves as the test for a known name: an empty optional makes
    // InstanceAndRegister log an error and leave the controller's ScreenId unset.
    for (const auto& member : Engine::EnumMembers<::UI::ScreenId>())
        if (member.name == name) return member.value;
    return std::nullopt;
}

void InstanceAndRegister(UIFrame& frame, const Engine::TemplateRef& screenTemplate,
                         bool deactivateScreenGOs) {
    const std::string& name = screenTemplate.Name();
    // An unset reference and a name without a registered template share one message; for an unset
    // one the quoted name shows up empty.
    if (!screenTemplate.IsSet() || !Engine::Templates::Contains(name)) {
        AppLog::Error(
            "One of the screens of the settings asset is null (template '" + name + "'); it is skipped",
            "CreateUIInstance");
        return;
    }
    Engine::GameObject* clone = nullptr;
    // A builder can fail by throwing. Catching it here, for each screen, lets the loop in
    // CreateUIInstance go on with the next one.
    try {
        clone = Engine::Templates::Instantiate(name);
    } catch (const std::exception& e) {
        AppLog::Error(
            "The screen template '" + name + "' could not be built (" + e.what() + "); it is skipped",
            "CreateUIInstance");
        return;
    }
    auto* controller = clone->GetComponent<IUIScreenController>();
    if (controller == nullptr) {
        AppLog::Error("[UIConfig] Screen doesn't contain a ScreenController! Skipping " + name,
                      "CreateUIInstance");
        return;
    }
    // The key is the template name and not the ScreenId, so a screen whose name is outside the
    // enum can still be opened by that name. The transform goes along so that the frame can place
    // the screen under its own layers.
    frame.RegisterScreen(name, controller, clone->GetTransform());
    if (const std::optional<::UI::ScreenId> id = ParseScreenId(name))
        controller->SetScreenId(*id);
    else
        AppLog::Error(
            "Could not parse the prefab name " + name + " into the enum 'ScreenId'. Check your prefab name!",
            "CreateUIInstance");
    // Deactivating comes last, once the screen is registered and has its id; showing the screen
    // later activates it again.
    if (deactivateScreenGOs && clone->ActiveSelf()) clone->SetActive(false);
}

}  // namespace

std::shared_ptr<const UISettings> UISettings::Load() {
    if (std::shared_ptr<const UISettings> settings = Engine::Resources::Load<UISettings>(ResourcePath))
        return settings;
    AppLog::Error(std::string("Settings asset '") + std::string(ResourcePath) +
                      "' could not be loaded; its defaults are used",
                  "UISettings.Load");
    // Callers get a usable object in either case and need no null check.
    return std::make_shared<const UISettings>();
}

// Checks that the template exists before instancing it, then that the result carries a UIFrame.
// Both failures return null, so the caller must test the pointer.
UIFrame* UISettings::CreateUIInstance(bool instanceAndRegisterScreens) const {
    const std::string& frameName = values_.uiFramePrefab.Name();
    if (!Engine::Templates::Contains(frameName)) {
        AppLog::Error("The UI frame template '" + frameName + "' is not registered", "CreateUIInstance");
        return nullptr;
    }
    Engine::GameObject* frameObject = Engine::Templates::Instantiate(frameName);
    auto* frame = frameObject->GetComponent<UIFrame>();
    if (frame == nullptr) {
        AppLog::Error("The UI frame template '" + frameName + "' has no UIFrame", "CreateUIInstance");
        return nullptr;
    }
    // The frame is moved before any screen is placed under it.
    frameObject->GetTransform()->SetPosition(values_.canvasPosition);
    if (!instanceAndRegisterScreens) return frame;
    for (const Engine::TemplateRef& screen : GetScreens())
        InstanceAndRegister(*frame, screen, values_.deactivateScreenGOs);
    return frame;
}

std::vector<Engine::TemplateRef> UISettings::GetScreens() const {
    // This is a copy, so the additions below leave the stored settings unchanged. Duplicates are
    // kept: a screen listed here and in the menu appears twice.
    std::vector<Engine::TemplateRef> screens = values_.screensToRegister;
    const UIFramework::MenuConfigurations& menu = values_.menuConfigurations;
    if (menu.scrollable) {
        // Pages keep their configured order and the navigation panel follows them. For example,
        // two registered screens and two pages give five entries, with the panel last.
        for (const Engine::TemplateRef& page : menu.scrollableMenuConfigurations.GetScreenPrefabs())
            screens.push_back(page);
        screens.push_back(menu.scrollableMenuConfigurations.navigationPanel);
    } else {
        screens.push_back(menu.menuScreen);
    }
    return screens;
}

}  // namespace Vantor::UIFramework
