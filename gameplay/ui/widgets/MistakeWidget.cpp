/*
 * Flashes a mark at the point of a wrong tap and adds a particle burst when the mistake is not a
 * free one. Prepare connects the mistake signal, and its handler does the rest in order: it moves
 * the widget, restarts the fade and then decides on the particle, which is placed relative to the
 * new position.
 */
#include "gameplay/ui/widgets/MistakeWidget.h"

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/ui/widgets/WidgetViews.h"

namespace UI::Widgets {

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

constexpr Engine::Vector2 kSize{100.0f, 100.0f};

}  // namespace

MistakeWidget* MistakeWidget::Build(Engine::Transform* parent) {
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::Image* mark = GameSystem::RevovaZevuvi::UI::WidgetViews::AddImage("MistakeWidget", parent, kSize);
    auto* widget = mark->GetGameObject()->AddComponent<MistakeWidget>();
    widget->image = mark;
    return widget;
}

void MistakeWidget::Prepare() {
    // Leaving before the base call keeps the widget unprepared and deaf to mistakes.
    if (!GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::LiveGameplayActive) return;
    WidgetBase::Prepare();
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::UserDidMistake>(), &MistakeWidget::OnUserDidMistake);
}

void MistakeWidget::OnUserDidMistake(Engine::Vector3 worldPoint) {
    if (const auto* camera = GameSystem::RevovaZevuvi::CameraSystem::CameraManager::Instance())
        GetTransform()->SetPosition(camera->GameUIViewportToWorldPoint(worldPoint));
    if (image == nullptr) return;

    Engine::UI::Image& mark = *image;
    mark.GetGameObject()->SetActive(true);
    // A second tap during a flash starts over from alpha 0; the old run must not go on, as its end
    // would deactivate the new mark early.
    Engine::TweenManager::Instance().KillByTarget(&mark);
    mark.SetColor(mark.Color().WithAlpha(0.0f));
    // 0.15 s in, 0.15 s held by the delay and 0.15 s out: the object goes inactive 0.45 s after
    // the tap.
    Engine::UiTweens::Fade(mark, 1.0f, FadeSeconds).OnComplete([this, &mark] {
        Engine::UiTweens::Fade(mark, 0.0f, FadeSeconds).SetDelay(FadeSeconds).OnComplete([this] {
            GetGameObject()->SetActive(false);
        });
    });

    // Level 1 and unlimited lives skip only the particle; the flash has already begun by this
    // point.
    const bool freeMistake = GlobalSaveData::UnlimitedLive->IsInfinite() || GlobalSaveData::Level->Amount() <= 1;
    if (freeMistake) return;
    if (auto* vfx = GameSystem::VFXSystem::VFXManager::Instance())
        vfx->PlayParticle(GameSystem::VFXSystem::ParticleType::Mistake,
                          GetTransform()->Position() + Engine::Vector3::Up() * ParticleLift,
                          Engine::Quaternion::Identity());
}

}  // namespace UI::Widgets
