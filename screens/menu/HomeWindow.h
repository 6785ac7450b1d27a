#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/framework/controllers/AWindowController.h"

namespace UI::Windows::MainMenu {

class HomeCommon;

// The whole menu of the single (not paged) layout: the home screen, animated in each time it opens.
class HomeWindow : public Vantor::UIFramework::AWindowController<> {
public:
    static constexpr std::string_view TemplateName = "HomeWindow";

    Engine::WeakRef<HomeCommon> homeCommon;

protected:
    void Awake() override;
    void On_UIOpen() override;
};

}  // namespace UI::Windows::MainMenu
