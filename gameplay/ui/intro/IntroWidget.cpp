/*
 * Builds and runs one card of the level intro, from its count and "new" badge to its disappearance
 * after landing. SetInitialTransform stores the icon layout for the number of cards, and SetData
 * fills the card and puts back whatever an earlier flight changed. The flight then moves the icons
 * with DOIconTransform and ends in HideCardDelayed, which lends the trail to another parent until
 * the card is hidden. Awake has to record the trail's home before any of this, because SetData,
 * the delayed hide and Kill all return the trail there.
 */
#include "gameplay/ui/intro/IntroWidget.h"

#include <fmt/format.h>

#include <utility>

#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/ui/widgets/WidgetViews.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Engine::UI::CanvasGroup;
using Engine::UI::UiRect;
using SaveSystem::RevovaZevuviSaveData;

// Also sets the offsets in Build: the count sits at y = -120 * 0.75 = -90, and the badge views
// start at (60, 60).
constexpr Engine::Vector2 kIconSize{120.0f, 120.0f};
constexpr Engine::Vector2 kBadgeSize{96.0f, 48.0f};

// The cast is unchecked, so the component must sit on a UI object whose transform is a UiRect.
UiRect* RectOf(const Engine::Component& component) {
    return static_cast<UiRect*>(component.GetTransform());
}

// The fade is killed before the object is switched off, so it can't go on changing the alpha of a
// hidden group or run into the next fade.
void StopFade(CanvasGroup& group) {
    Engine::TweenManager::Instance().KillByTarget(&group);
    group.GetGameObject()->SetActive(false);
}

}  // namespace

IntroWidget* IntroWidget::Build(Engine::Transform* parent, ObjectType type, WidgetTransform transforms,
                                float endIconY) {
    UiRect* card = WidgetViews::AddRect("IntroWidget_" + Engine::ToString(type), parent, {0.0f, 0.0f});
    auto* widget = card->GetGameObject()->AddComponent<IntroWidget>();
    widget->targetObjectType = type;
    widget->widgetTransforms = std::move(transforms);
    widget->endIconPositionY = endIconY;

    UiRect* container = WidgetViews::Stretch(WidgetViews::AddRect("Container", card, {0.0f, 0.0f}));
    // The body takes no raycasts, so a tap on a card is left for what lies behind it.
    container->GetGameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    widget->container = container;
    widget->icons.push_back(WidgetViews::AddImage("Icon", container, kIconSize));
    widget->targetCountText = WidgetViews::AddText("CountText", container, {kIconSize.x, 48.0f}, "");
    RectOf(*widget->targetCountText)->SetAnchoredPosition({0.0f, -kIconSize.y * 0.75f});
    widget->newTargetView = WidgetViews::AddFadeGroup("NewTargetView", container, kBadgeSize);
    widget->particle = WidgetViews::AddFadeGroup("BadgeParticle", container, kBadgeSize);
    // Playing on enable means that ShowNewTargetCheck starts the particles just by activating
    // their object.
    widget->particle->GetGameObject()->AddComponent<Engine::ParticleSystem>()->SetPlayOnEnable(true);
    for (CanvasGroup* group : {widget->newTargetView, widget->particle}) {
        // The label keeps this place, while ResetIcons later moves the particle view to the icons'
        // position.
        RectOf(*group)->SetAnchoredPosition({kIconSize.x * 0.5f, kIconSize.y * 0.5f});
        group->GetGameObject()->SetActive(false);
    }
    // The trail hangs under the card and not under the container, so it survives the container
    // being switched off on landing.
    UiRect* trail = WidgetViews::AddRect("Trail", card, {0.0f, 0.0f});
    widget->trailParticle = trail->GetGameObject()->AddComponent<Engine::ParticleSystem>();
    return widget;
}

// Reads trailParticle, which must be set and still in its original place by now; what is stored
// here is where RestoreTrail puts it back.
void IntroWidget::Awake() {
    initialParticleParent_ = trailParticle->GetTransform()->Parent();
    initialParticleSiblingIndex_ = trailParticle->GetTransform()->GetSiblingIndex();
}

// Undoes the last landing: the container comes back on, the icons return to their layout and the
// trail to the card. A call for another type changes nothing, so the same data can be offered to
// several cards.
void IntroWidget::SetData(ObjectType targetType, int32_t targetCount) {
    if (targetType != targetObjectType) return;
    container->GetGameObject()->SetActive(true);
    targetCountText->SetText(fmt::format("0/{0}", targetCount));
    ResetIcons();
    ShowNewTargetCheck(targetType);
    RestoreTrail();
}

// Clears the old badge first, so a type already met ends with no badge and the flag false. Saving
// the type at the end means a second call for it shows no badge.
void IntroWidget::ShowNewTargetCheck(ObjectType targetType) {
    HideDetailViews();
    if (RevovaZevuviSaveData::IsTargetFounded(targetType)) return;
    if (!::GameSystem::SaveSystem::GlobalSaveData::Level->IsFirstLevel()) {
        for (CanvasGroup* group : {particle, newTargetView}) {
            group->GetGameObject()->SetActive(true);
            // Starts from transparent, because the group may still have the alpha of an earlier
            // fade.
            group->SetAlpha(0.0f);
            Engine::UiTweens::Fade(*group, 1.0f, BadgeFadeDuration).SetEase(Engine::Ease::Linear);
        }
        isNewTargetExist_ = true;
    }
    // Outside the level check on purpose of the record: a type first met on level 1 is saved
    // without a badge and is no longer new on level 2.
    RevovaZevuviSaveData::SaveTarget(targetType, true);
}

void IntroWidget::HideDetailViews() {
    StopFade(*particle);
    StopFade(*newTargetView);
    isNewTargetExist_ = false;
}

// Without an entry the stored position and scale stay as they were, at first zero and 1. The icons
// are reset either way, so an earlier flight leaves no trace.
void IntroWidget::SetInitialTransform(int32_t cardCount) {
    const auto entry = widgetTransforms.find(cardCount);
    if (entry == widgetTransforms.end()) {
        ::Common::AppLog::Error(fmt::format("{0} has no icon layout for {1} cards; it keeps its layout",
                                            GetGameObject()->Name(), cardCount),
                                "SetInitialTransform");
    } else {
        initialPosition_ = entry->second.position;
        initialScale_ = entry->second.scale;
    }
    ResetIcons();
}

void IntroWidget::ResetIcons() {
    const Engine::Vector2 position{initialPosition_.x, initialPosition_.y};
    for (Engine::UI::Image* icon : icons) {
        // Stops the tweens of DOIconTransform first; one still running would overwrite the values
        // set here.
        Engine::TweenManager::Instance().KillByTarget(icon->GetTransform());
        RectOf(*icon)->SetAnchoredPosition(position);
        icon->GetTransform()->SetLocalScale(initialScale_);
    }
    // The particle view follows the icons in place and scale, so its effect stays on them in every
    // layout.
    RectOf(*particle)->SetAnchoredPosition(position);
    particle->GetTransform()->SetLocalScale(initialScale_);
}

// Takes the icons from the layout of the intro to the one of the HUD: y goes to endIconPositionY
// and the scale to 1, for example from 1.25, while x is left alone.
void IntroWidget::DOIconTransform(float duration, float delay) {
    for (Engine::UI::Image* icon : icons) {
        Engine::UiTweens::AnchorPosY(*RectOf(*icon), endIconPositionY, duration).SetDelay(delay);
        Engine::TransformTweens::Scale(*icon->GetTransform(), 1.0f, duration).SetDelay(delay);
    }
}

// Grows from whatever scale the container has when the tween starts, so the caller sets the
// starting scale.
void IntroWidget::AnimateIntroScale(float delay) {
    Engine::TransformTweens::Scale(*container, 1.0f, IntroScaleDuration).SetDelay(delay);
}

void IntroWidget::HideCardDelayed(Engine::Transform* tempTransform) {
    container->GetGameObject()->SetActive(false);
    trailParticle->GetTransform()->SetParent(tempTransform);
    trailParticle->GetTransform()->SetAsFirstSibling();
    // Drops a hide still pending from an earlier landing, so only the latest one can switch the
    // card off.
    hideTween_.Kill();
    hideTween_ = Engine::Tweens::DelayedCall(
                     HideDelay,
                     [self = Engine::WeakRef<IntroWidget>(this)] {
                         // The card may be destroyed within the delay, so the callback holds a
                         // weak reference and checks it.
                         if (!self) return;
                         self->GetGameObject()->SetActive(false);
                         // Returned once the card is off, so the trail disappears with it and is
                         // in place for the next intro.
                         self->RestoreTrail();
                     },
                     true)
                     .LinkTo(*this);
}

// Stops the fades, the pending hide and the icon moves. The trail is put back by hand because the
// killed hide would have done it; which objects are active stays unchanged.
void IntroWidget::Kill() {
    for (CanvasGroup* group : {particle, newTargetView}) Engine::TweenManager::Instance().KillByTarget(group);
    hideTween_.Kill();
    for (Engine::UI::Image* icon : icons) Engine::TweenManager::Instance().KillByTarget(icon->GetTransform());
    RestoreTrail();
}

void IntroWidget::RestoreTrail() {
    Engine::Transform* trail = trailParticle->GetTransform();
    // The parent comes first, since a sibling index counts among the children of the current
    // parent. Calling this with the trail already at home is harmless.
    trail->SetParent(initialParticleParent_);
    trail->SetSiblingIndex(initialParticleSiblingIndex_);
}

}  // namespace GameSystem::RevovaZevuvi::UI
