/*
 * Pops the object in by scaling its own transform and turns the ray graphics every frame. PlayPop
 * makes the canvas group visible and starts the clock, then Update moves the scale until the time
 * is up. The turning does not wait for a pop.
 */
#include "ui/widgetlibrary/JapaneseSunPop.h"

#include <algorithm>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Kelmwick::UI::Widgets {

bool JapaneseSunPop::HasPopTime() const {
    return popDuration_ > std::numeric_limits<float>::denorm_min();
}

void JapaneseSunPop::SetScale(float scale) {
    GetTransform()->SetLocalScale(Engine::Vector3::One() * scale);
}

void JapaneseSunPop::Awake() {
    // With pop time the group stays hidden until PlayPop; without it the template's look is left
    // alone.
    if (!HasPopTime()) return;
    SetScale(kPopStartScale);
    if (auto* group = parentCanvasGroup_.Get()) group->SetAlpha(0.0f);
}

void JapaneseSunPop::OnEnable() {
    if (playPopOnEnable_) PlayPop();
}

// Without pop time the pop is over before it starts (its ratio would divide by zero).
void JapaneseSunPop::PlayPop() {
    if (auto* group = parentCanvasGroup_.Get()) group->SetAlpha(1.0f);
    isPopAnimationActive_ = HasPopTime();
    SetScale(isPopAnimationActive_ ? kPopStartScale : 1.0f);
    popAnimationStartTime_ = Engine::Time::ScaledTime();
}

void JapaneseSunPop::Update() {
    if (isPopAnimationActive_) {
        const float ratio = (Engine::Time::ScaledTime() - popAnimationStartTime_) / popDuration_;
        // Halfway through, the scale is 0.01 + 0.99 * 0.5 = 0.505. The clamp makes a late frame
        // land exactly on 1.
        SetScale(kPopStartScale + (1.0f - kPopStartScale) * std::clamp(ratio, 0.0f, 1.0f));
        if (ratio >= 1.0f) isPopAnimationActive_ = false;
    }
    const float turn = turnSpeed_ * Engine::Time::DeltaTime();
    for (size_t i = 0; i < sunImages_.size(); ++i) {
        Engine::UI::Graphic* ray = sunImages_[i].Get();
        // A missing ray still uses up its index, so the others keep their direction.
        if (ray == nullptr) continue;
        Engine::Transform* transform = ray->GetTransform();
        const float degrees = i % 2 == 0 ? turn : -turn;
        transform->SetLocalRotation(transform->LocalRotation() *
                                    Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

}  // namespace Kelmwick::UI::Widgets
