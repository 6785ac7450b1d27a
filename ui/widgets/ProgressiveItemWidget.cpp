/*
 * Shows a mission's icon and amount, and fades the amount out. A failed sprite lookup is logged
 * instead of thrown, and the rest of the widget is still filled in. SetData brings back the
 * label's alpha, which FadeOutText takes to 0.
 */
#include "ui/widgets/ProgressiveItemWidget.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "core/logging/AppLog.h"
#include "core/sprites/SpriteDatabase.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/TextLabel.h"
#include "ui/widgets/ImageWithShadowWidget.h"

namespace UI::Widgets {

// Icon and label are handled apart, so either may be missing.
void ProgressiveItemWidget::SetData(
    GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType missionType, int amount) {
    if (::UI::Common::ImageWithShadowWidget* icon = iconImages.Get()) {
        ::Common::SpriteWithShadow sprites;
        const auto& database = ::Common::SpriteDatabase::ProgressiveEventMission();
        // Stays empty when the lookup succeeds; otherwise it holds the reason for the log line.
        std::string problem;
        if (database == nullptr) {
            problem = "the mission sprites are not loaded";
        } else {
            try {
                sprites = database->GetSprite(missionType);
            } catch (const std::out_of_range& e) {
                problem = e.what();
            }
        }
        if (!problem.empty()) {
            ::Common::AppLog::Error(fmt::format("The mission type {0} has no sprite: {1}",
                                                Engine::ToString(missionType), problem),
                                    "SetData");
        }
        // Also runs after a failed lookup: the empty sprites then replace the previous mission's
        // icon.
        icon->Set(std::move(sprites.sprite), std::move(sprites.extraIcon));
    }
    if (Engine::UI::TextLabel* label = amountText.Get()) {
        label->SetText(std::to_string(amount));
        label->SetColor(label->Color().WithAlpha(1.0f));
    }
}

void ProgressiveItemWidget::FadeOutText(float duration) {
    Engine::UI::TextLabel* label = amountText.Get();
    if (label == nullptr) return;
    // An earlier fade would go on writing the same alpha alongside the new one.
    fade_.Kill();
    fade_ = Engine::UiTweens::Fade(*label, 0.0f, duration);
}

}  // namespace UI::Widgets
