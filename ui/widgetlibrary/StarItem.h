#pragma once

#include "engine/objects/WeakRef.h"

namespace Engine::UI {
class CanvasGroup;
class UiRect;
}  // namespace Engine::UI

namespace UI::Common {
class AdvancedImage;
}  // namespace UI::Common

namespace UI::Widgets {

// One star of a star row: its rect, the image whose fill shows it filled, and the group that fades it
// (added when the row is created).
struct StarItem {
    Engine::WeakRef<Engine::UI::UiRect> parentTransform;
    Engine::WeakRef<::UI::Common::AdvancedImage> fillImage;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
};

}  // namespace UI::Widgets
