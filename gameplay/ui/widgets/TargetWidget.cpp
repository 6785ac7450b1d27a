/*
 * Shows the progress towards one kind of target as "found/total" and swaps the text for a
 * completed mark when the two are equal. The map signal sets the total and whether the target
 * exists at all, and later count signals update the found number. Open and Show only read that
 * existence flag, so the map signal has to arrive before them for the widget to appear.
 */
#include "gameplay/ui/widgets/TargetWidget.h"

#include <fmt/format.h>

#include "core/containers/InsertionOrderedMap.h"
#include "core/signals/Signals.h"
#include "engine/math/ColorHex.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/framework/ScreenId.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::ObjectType;
using Vantor::Utils::Signals;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

constexpr Engine::Vector2 kSize{140.0f, 160.0f};
constexpr Engine::Vector2 kIconSize{110.0f, 110.0f};
constexpr Engine::Vector2 kTextSize{140.0f, 40.0f};
constexpr Engine::Vector2 kCompletedSize{60.0f, 60.0f};

}  // namespace

TargetWidget* TargetWidget::Build(Engine::Transform* parent, ObjectType type, Engine::Color found) {
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::UiRect* root = Views::AddRect("TargetWidget_" + Engine::ToString(type), parent, kSize);
    Engine::GameObject* object = root->GetGameObject();
    Engine::UI::Canvas* canvas = Views::AddCanvas(*object);
    auto* widget = object->AddComponent<TargetWidget>();
    widget->targetObjectType = type;
    widget->targetSelectedColor = found;
    widget->canvas = canvas;
    widget->SetFocusCanvas(canvas);

    Engine::UI::UiRect* container = Views::AddRect("Container", root, kSize);
    widget->container = container->GetGameObject();
    Views::AddImage("Icon", container, kIconSize);
    widget->targetCountText = Views::AddText("CountText", container, kTextSize, std::string());
    // At y -80 the text and the completed mark share one place, so only one of them is meant to be
    // active at a time.
    widget->targetCountText->GetTransform()->SetLocalPosition({0.0f, -kSize.y * 0.5f, 0.0f});
    widget->completedView = Views::AddImage("CompletedView", container, kCompletedSize)->GetGameObject();
    widget->completedView->GetTransform()->SetLocalPosition({0.0f, -kSize.y * 0.5f, 0.0f});
    widget->completedView->SetActive(false);
    return widget;
}

void TargetWidget::Initialize(::UI::ScreenId screenId) {
    WidgetBase::Initialize(screenId);
    // Subscribed here and not in Prepare, because the counts are needed by the time Open decides
    // on visibility.
    Subscribe(Signals::Get<GameSystem::Gameplay::MapInitialized>(), &TargetWidget::OnMapInitialized);
    Subscribe(Signals::Get<GameSystem::Gameplay::TargetCountUpdated>(), &TargetWidget::OnTargetCountUpdated);
}

void TargetWidget::Open() {
    GetGameObject()->SetActive(isTargetExist_);
}

void TargetWidget::Prepare() {
    WidgetBase::Prepare();
    ListenForLostLevelFocus();
}

void TargetWidget::Show() {
    if (!isTargetExist_) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    Unfocus();
}

// Only the focus is dropped; the object stays active. HideContainer is what takes the contents off
// screen while leaving the widget itself on.
void TargetWidget::Hide() {
    Unfocus();
}

void TargetWidget::ShowContainer() {
    if (container != nullptr) container->SetActive(true);
}

void TargetWidget::HideContainer() {
    if (container != nullptr) container->SetActive(false);
}

void TargetWidget::OnMapInitialized(
    std::shared_ptr<const ::Common::InsertionOrderedMap<ObjectType, int32_t>> counts) {
    // A missing target, or a null map, gives 0 of 0. That compares as completed, but Open and Show
    // keep such a widget inactive, and RefreshTexts clears the mark when a later map has something
    // to find.
    isTargetExist_ = counts != nullptr && counts->contains(targetObjectType);
    targetCount_ = isTargetExist_ ? counts->at(targetObjectType) : 0;
    targetSelectedCount_ = 0;
    RefreshTexts();
}

void TargetWidget::OnTargetCountUpdated(ObjectType type, int32_t found) {
    // The signal covers all target types, so other types are ignored. The number is a running
    // total and replaces the old one instead of being added.
    if (type != targetObjectType) return;
    targetSelectedCount_ = found;
    SetText();
}

std::string TargetWidget::CountText() const {
    // The colour tag encloses only the found number: 3 of 5 reads "3/5" with the 3 tinted.
    return fmt::format("<color=#{}>{}</color>/{}", Engine::ColorToHexRgb(targetSelectedColor), targetSelectedCount_,
                       targetCount_);
}

void TargetWidget::SetText() {
    if (targetCountText != nullptr) targetCountText->SetText(CountText());
    // The check for a mark already shown keeps repeated updates from replaying its pop.
    if (!IsCompletedShown() && targetSelectedCount_ == targetCount_) ShowCompleted();
}

void TargetWidget::RefreshTexts() {
    // Brings back the count after a completed map, which SetText does not do: it writes the label
    // but never reactivates it. Equal counts go through SetText, so a total of 0 completes at
    // once.
    if (targetSelectedCount_ != targetCount_) {
        if (targetCountText != nullptr) {
            targetCountText->SetText(CountText());
            targetCountText->GetGameObject()->SetActive(true);
        }
        if (completedView != nullptr) completedView->SetActive(false);
        return;
    }
    SetText();
}

bool TargetWidget::IsCompletedShown() const {
    // Reads the mark's own active flag, so hiding the container does not make a completed target
    // look unfinished.
    return completedView != nullptr && completedView->ActiveSelf();
}

void TargetWidget::ShowCompleted() {
    if (targetCountText != nullptr) targetCountText->GetGameObject()->SetActive(false);
    if (completedView == nullptr) return;
    completedView->SetActive(true);
    Engine::Transform& transform = *completedView->GetTransform();
    // An earlier pop is ended before the scale is reset, so it cannot overwrite the zero from
    // which the new one grows to 1. OutBack makes it overshoot briefly.
    Engine::TweenManager::Instance().KillByTarget(&transform);
    transform.SetLocalScale(Engine::Vector3::Zero());
    Engine::TransformTweens::Scale(transform, 1.0f, CompletedPopSeconds).SetEase(Engine::Ease::OutBack);
}

}  // namespace UI::Widgets
