/*
 * Lays out the strip at the bottom of the screen, keeps its height in step with the orientation
 * and turns presses of its button into a request for the no-ads popup. Build creates the rect, the
 * button and the resize relay; Awake then connects them to the handlers and sets the first size.
 * From there a resize leads to UpdateSize, a press to a ShowPopup signal, and the menu queue's
 * signal to the button's interactable state.
 */
#include "gameplay/ui/panels/BannerPanel.h"

#include "core/audio/AudioEnum.h"
#include "core/audio/AudioManager.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/popups/RectResizeRelay.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Vantor::Utils::Signals;

constexpr Engine::Vector2 kNoAdsButtonSize{160.0f, 120.0f};

// Looks the popup up in the current frame by its screen name. With no frame yet it counts as
// closed.
bool IsNoAdsPopupOpen() {
    Vantor::UIFramework::UIFrame* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    return frame != nullptr && frame->IsScreenOpened(Engine::ToString(::UI::ScreenId::NoAdsPopup));
}

}  // namespace

BannerPanel* BannerPanel::Build(Engine::Transform* parent, float portrait, float landscape) {
    auto* root = static_cast<Engine::UI::UiRect*>(
        Engine::GameObject::Create<Engine::UI::UiRect>("BannerPanel", parent)->GetTransform());
    // Anchored across the parent's bottom edge, so a width delta of 0 means full width, and the
    // pivot at the bottom makes a height change grow upwards.
    root->SetAnchorMin({0.0f, 0.0f});
    root->SetAnchorMax({1.0f, 0.0f});
    root->SetPivot({0.5f, 0.0f});
    // Starts at the portrait height; UpdateSize in Awake corrects it for landscape.
    root->SetSizeDelta({0.0f, portrait});
    Engine::UI::Image* button = WidgetViews::AddImage("NoAdsButton", root, kNoAdsButtonSize);
    // The image has to take raycasts, as it is what a press lands on.
    button->SetRaycastTarget(true);
    auto* buttonRect = static_cast<Engine::UI::UiRect*>(button->GetTransform());
    buttonRect->SetAnchorMin({1.0f, 0.5f});
    buttonRect->SetAnchorMax({1.0f, 0.5f});
    // Measured from the middle of the right edge, 160 units inwards.
    buttonRect->SetAnchoredPosition({-kNoAdsButtonSize.x, 0.0f});

    auto* panel = root->GetGameObject()->AddComponent<BannerPanel>();
    panel->rect = root;
    panel->portraitHeight = portrait;
    panel->landscapeHeight = landscape;
    panel->noAdsButton = button->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    panel->noAdsButton->SetCustomButtonType(::UI::Buttons::CustomButtonType::NoAdsButton);
    panel->noAdsButton->SetBackgroundGraphic(button);
    // The press plays its own click, and only when it opens the offer.
    panel->noAdsButton->SetClickSound(::Audio::AudioEnum::None);
    // Awake finds the relay with GetComponent, so it must be on the object by then for resizes to
    // be followed.
    root->GetGameObject()->AddComponent<::UI::Popups::RectResizeRelay>();
    return panel;
}

// Asks for the orientation on each call, so a caller gets the right height even before the rect
// has been resized.
float BannerPanel::Height() const {
    return Vantor::UIFramework::UIFrameHelper::IsPortraitMode() ? portraitHeight : landscapeHeight;
}

// The button and the relay are optional: without one, its subscription is skipped and the rest
// works. The direct UpdateSize at the end sets the size without waiting for a resize.
void BannerPanel::Awake() {
    APanelController::Awake();
    if (noAdsButton != nullptr) Subscribe(noAdsButton->OnClick(), &BannerPanel::OnNoAdsClicked);
    Subscribe(Signals::Get<::UI::Common::EnqueueMenuActivated>(), &BannerPanel::OnEnqueueMenuActivated);
    if (auto* relay = GetComponent<::UI::Popups::RectResizeRelay>())
        Subscribe(relay->resized, &BannerPanel::UpdateSize);
    UpdateSize();
}

void BannerPanel::UpdateSize() {
    if (rect == nullptr) return;
    // Changes the height alone and keeps the width delta, so the strip goes on filling its
    // parent's width.
    rect->SetSizeDelta({rect->SizeDelta().x, Height()});
}

void BannerPanel::OnNoAdsClicked() {
    // Leaves before the click sound, so a press while the offer is open is silent as well.
    if (IsNoAdsPopupOpen()) return;
    ::Audio::AudioManager::PlaySound(::Audio::AudioEnum::Click);
    // The false asks for the popup at once instead of queueing it.
    Signals::Get<::UI::Common::ShowPopup>().Dispatch(::UI::ScreenId::NoAdsPopup, false);
}

void BannerPanel::OnEnqueueMenuActivated(bool active) {
    if (noAdsButton != nullptr) noAdsButton->SetInteractable(active);
}

}  // namespace GameSystem::RevovaZevuvi::UI
