/*
 * Registers a factory for the small flying hint: a 70 by 70 image whose object also carries the
 * HintUIItem component, linked to that image.
 */
#include "gameplay/ui/widgets/HintUIItemTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "gameplay/hints/HintUIItem.h"
#include "gameplay/ui/widgets/WidgetViews.h"

namespace UI::Widgets {

namespace {

constexpr Engine::Vector2 kSize{70.0f, 70.0f};

}  // namespace

void HintUIItemTemplate::Register() {
    Engine::Templates::Register(std::string(Name), [] {
        // No parent yet: HintWidget passes its own transform when it instantiates the item.
        Engine::UI::Image* image =
            GameSystem::RevovaZevuvi::UI::WidgetViews::AddImage(std::string(Name), nullptr, kSize);
        auto* item = image->GetGameObject()->AddComponent<GameSystem::RevovaZevuvi::HintSystem::HintUIItem>();
        item->image = image;
        return image->GetGameObject();
    });
}

}  // namespace UI::Widgets
