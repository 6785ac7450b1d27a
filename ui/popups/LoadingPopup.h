#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Popups {

// The spinner shown while level content loads; the screen manager opens and closes it on request.
class LoadingPopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "LoadingPopup";
    // One clockwise turn a second.
    static constexpr float kTurnDuration = 1.0f;

    Engine::WeakRef<Engine::Transform> circle;

protected:
    void On_UIOpen() override;
    void On_UIClose() override;
};

}  // namespace UI::Popups
