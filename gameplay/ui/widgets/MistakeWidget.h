#pragma once

#include "engine/math/Vector3.h"
#include "gameplay/ui/widgets/WidgetBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace UI::Widgets {

// The mark flashed where a wrong tap landed. The mark image sits on the widget's own object, so every
// mistake shows it again after the fade-out has deactivated the widget. Never prepared with live
// gameplay off.
class MistakeWidget : public GameSystem::RevovaZevuvi::UI::WidgetBase {
public:
    // The fade's steps, each 0.15 s, and the particle's lift above the mark.
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float ParticleLift = 0.4f;

    Engine::UI::Image* image = nullptr;

    // "MistakeWidget" carrying the mark image itself.
    static MistakeWidget* Build(Engine::Transform* parent);

    void Prepare() override;

private:
    void OnUserDidMistake(Engine::Vector3 worldPoint);
};

}  // namespace UI::Widgets
