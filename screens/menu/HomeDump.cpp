/*
 * Registers text describers for two menu components with the interface dump. Each describer reads
 * the live component when it is called and formats its state on one line.
 */
#include "screens/menu/HomeDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/ui/UiDump.h"
#include "screens/menu/FeatureLockedInformationPanel.h"
#include "screens/menu/HomeCommon.h"

namespace UI::Windows::MainMenu {

namespace {

// Idle leaves the switch and shares the final return, so a value outside the enum also reads
// "idle".
const char* AnimationName(HomeCommon::Animation animation) {
    switch (animation) {
        case HomeCommon::Animation::Opening:
            return "opening";
        case HomeCommon::Animation::Closing:
            return "closing";
        case HomeCommon::Animation::Idle:
            break;
    }
    return "idle";
}

}  // namespace

void HomeDump::Register() {
    // The printed name comes from the host's screen id, so one describer serves both the window
    // and the panel.
    Engine::UI::UiDump::RegisterFor<HomeCommon>("HomeCommon", [](const HomeCommon& home) {
        return fmt::format("{}({}, play {})", Engine::ToString(home.HostScreenId()),
                           AnimationName(home.CurrentAnimation()),
                           home.IsPlayButtonShown() ? "shown" : "hidden");
    });
    Engine::UI::UiDump::RegisterFor<FeatureLockedInformationPanel>(
        "FeatureLockedInformationPanel", [](const FeatureLockedInformationPanel& panel) {
            // A panel without properties is described with an empty text instead of being
            // dereferenced.
            const auto& properties = panel.Properties();
            return fmt::format("FeatureLockedInformationPanel(\"{}\", {})",
                               properties ? properties->textToShow : "",
                               panel.IsShowing() ? "showing" : "done");
        });
}

}  // namespace UI::Windows::MainMenu
