#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "screens/popups/ARewardPopup.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI

namespace UI::Popups {

// The menu's popup for rewards a feature granted: its title, the rewards flying out of the popup's
// middle, and a close that sends them to the counters.
class GenericRewardPopup : public ARewardPopup<RewardPopupProperties> {
public:
    static constexpr std::string_view TemplateName = "GenericRewardPopup";

    Engine::WeakRef<Engine::UI::TextLabel> titleText;

protected:
    void On_UIOpen() override;
};

}  // namespace UI::Popups
