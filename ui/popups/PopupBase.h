#pragma once

#include <memory>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/framework/controllers/AWindowController.h"
#include "ui/framework/properties/WindowProperties.h"
#include "ui/popups/RectResizeRelay.h"

namespace UI::Popups {

// Base of every popup: a close button and a full-screen back panel that close it, and a content frame
// kept clear of the bottom banner in landscape. The fields are the template's.
template <class T = Vantor::UIFramework::WindowProperties>
class PopupBase : public Vantor::UIFramework::AWindowController<T> {
public:
    bool hasCloseButton = false;
    // The content frame whose edge offsets the banner rule sets (none: banners are ignored).
    Engine::WeakRef<Engine::UI::UiRect> container;
    Engine::Vector2 landscapeOffsetMax;
    Engine::Vector2 landscapeOffsetMin;
    Engine::WeakRef<Buttons::CustomButton> closeButton;
    Engine::WeakRef<Buttons::CustomButton> closingBackPanel;

    bool HasBannerPanel() const { return hasBannerPanel_; }

    // Switches the close button and the back panel on or off; a click handler is never bound twice.
    void SetCloseButtonActivity(bool activity);

protected:
    void Awake() override;
    void OnDestroy() override;

    // Closes the popup through the window layer; popups add their own closing work.
    virtual void OnCloseClicked() { this->UI_Close(); }
    virtual void OnBannerStateUpdated(bool isActive);

private:
    void ApplyBannerRule();

    bool hasBannerPanel_ = false;
};

template <class T>
void PopupBase<T>::Awake() {
    Vantor::UIFramework::AWindowController<T>::Awake();
    SetCloseButtonActivity(hasCloseButton);
    this->Subscribe(Vantor::Utils::Signals::Get<::Common::BannerStateUpdated>(), &PopupBase::OnBannerStateUpdated);
    auto* relay = this->GetGameObject()->template GetComponent<RectResizeRelay>();
    if (relay == nullptr) relay = this->GetGameObject()->template AddComponent<RectResizeRelay>();
    this->Subscribe(relay->resized, &PopupBase::ApplyBannerRule);
}

template <class T>
void PopupBase<T>::OnDestroy() {
    Vantor::UIFramework::AWindowController<T>::OnDestroy();
    if (auto* button = closeButton.Get()) button->OnClick().Remove(this, &PopupBase::OnCloseClicked);
}

template <class T>
void PopupBase<T>::SetCloseButtonActivity(bool activity) {
    hasCloseButton = activity;
    for (Buttons::CustomButton* button : {closeButton.Get(), closingBackPanel.Get()}) {
        if (button == nullptr) continue;
        button->GetGameObject()->SetActive(activity);
        button->OnClick().Remove(this, &PopupBase::OnCloseClicked);
        if (activity) button->OnClick().Add(this, &PopupBase::OnCloseClicked);
    }
}

template <class T>
void PopupBase<T>::OnBannerStateUpdated(bool isActive) {
    hasBannerPanel_ = isActive;
    ApplyBannerRule();
}

template <class T>
void PopupBase<T>::ApplyBannerRule() {
    Engine::UI::UiRect* frame = container.Get();
    if (frame == nullptr) return;
    const bool clearOfBanner = hasBannerPanel_ && !Vantor::UIFramework::UIFrameHelper::IsPortraitMode();
    frame->SetOffsetMax(clearOfBanner ? landscapeOffsetMax : Engine::Vector2{});
    frame->SetOffsetMin(clearOfBanner ? landscapeOffsetMin : Engine::Vector2{});
}

}  // namespace UI::Popups
