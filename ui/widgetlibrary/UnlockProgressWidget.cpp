/*
 * Shows a fill value through a shader float on a private material and a percentage label. The
 * material is the store of the shown value: FillAmount reads it back, while timedFill_ holds the
 * target. SetFill and LateUpdate both compare the two and pass the new value to Refresh, which
 * writes material and label together. The private material is made on first need by
 * FillImageMaterial, so each writer goes through that method.
 */
#include "ui/widgetlibrary/UnlockProgressWidget.h"

#include <optional>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/MaterialProperty.h"
#include "engine/resources/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {

namespace {

int ProgressId() {
    static const int id = Engine::MaterialProperty::Id(UnlockProgressWidget::ProgressProperty);
    return id;
}

int SpriteRectId() {
    static const int id = Engine::MaterialProperty::Id(UnlockProgressWidget::SpriteRectProperty);
    return id;
}

}  // namespace

void UnlockProgressWidget::Awake() {
    // The copy has to exist first, or FillAmount would report 0 instead of the value the material
    // came with.
    FillImageMaterial();
    const float current = FillAmount();
    timedFill_.Settle(current);
    Refresh(current);
}

Engine::Material* UnlockProgressWidget::FillImageMaterial() {
    if (fillImageMaterial_ != nullptr) return fillImageMaterial_.get();
    ::UI::Common::AdvancedImage* image = fillImage.Get();
    if (image == nullptr) return nullptr;
    // Writing to the shared material would move the bar of whatever else draws with it, hence the
    // copy; an image with no material gets a default one.
    const std::shared_ptr<Engine::Material> shared = image->GetMaterial();
    fillImageMaterial_ = shared != nullptr ? std::make_shared<Engine::Material>(*shared)
                                           : std::make_shared<Engine::Material>();
    image->SetMaterial(fillImageMaterial_);
    // Runs after the member is assigned, because UpdateSpriteRect returns early while it is null.
    UpdateSpriteRect();
    return fillImageMaterial_.get();
}

void UnlockProgressWidget::UpdateSpriteRect() {
    const ::UI::Common::AdvancedImage* image = fillImage.Get();
    if (image == nullptr || fillImageMaterial_ == nullptr) return;
    const std::shared_ptr<Engine::Sprite>& sprite = image->Sprite();
    fillImageMaterial_->SetVector(SpriteRectId(), sprite != nullptr ? sprite->OuterUv() : Engine::Vector4());
}

void UnlockProgressWidget::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    ::UI::Common::AdvancedImage* image = fillImage.Get();
    if (image == nullptr) return;
    image->SetSprite(std::move(sprite));
    // The new sprite may lie elsewhere in its texture, so the rect is written again even when the
    // copy already existed.
    if (FillImageMaterial() != nullptr) UpdateSpriteRect();
}

float UnlockProgressWidget::FillAmount() const {
    return fillImageMaterial_ != nullptr ? fillImageMaterial_->GetFloat(ProgressId()) : 0.0f;
}

void UnlockProgressWidget::SetFill(float fillAmount, bool instant) {
    if (!timedFill_.Aim(fillAmount, FillAmount())) return;
    if (!useTimedFill || instant) Refresh(timedFill_.Target());
}

void UnlockProgressWidget::LateUpdate() {
    if (!useTimedFill) return;
    // The step is scaled by frame time: speed 2 over a 0.1 s frame allows 0.2.
    const std::optional<float> next =
        timedFill_.Next(FillAmount(), timedFillSpeed * Engine::Time::DeltaTime());
    if (!next) return;
    Refresh(*next);
    // Arrival is judged on the value read back after Refresh, so listeners already see the final
    // fill.
    if (timedFill_.HasArrived(FillAmount())) OnTimedFillFinished.Invoke();
}

void UnlockProgressWidget::Refresh(float value) {
    if (Engine::Material* material = FillImageMaterial()) material->SetFloat(ProgressId(), value);
    if (Engine::UI::TextLabel* label = progressText.Get()) {
        label->SetText(PercentText(value));
    }
}

}  // namespace UI::Widgets
