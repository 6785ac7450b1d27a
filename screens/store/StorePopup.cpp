/*
 * Opens the store over another screen by borrowing the one shared store area. On opening it
 * requests the area under its own container, unless the area is already shown elsewhere, and on
 * closing it gives back only an area it holds. HoldsArea is asked anew each time, because the area
 * can move between the popup and the store page. One sequence member drives the close button, so
 * an animation is killed before the next one starts.
 */
#include "screens/store/StorePopup.h"

#include <memory>
#include <string>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/utils/Extensions.h"
#include "economy/store/StoreArea.h"
#include "economy/store/StoreAreaProperties.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/UiRect.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Popups::Store {

namespace {

using SDKBinding::Analytics::PondmetricsEventHelper;
using Vantor::Utils::Signals;

constexpr float kOpenCloseButtonDelay = 0.05f;
constexpr float kOpenCloseButtonSeconds = 0.25f;
constexpr float kCloseCloseButtonSeconds = 0.1f;
constexpr const char* kClickButtonName = "store";

}  // namespace

// Finding the area is not enough: it must be active and sit directly under this popup's container.
// An area on the store page fails the parent test, and a hidden one fails the active test.
bool StorePopup::HoldsArea() const {
    const StoreArea* area = storeArea_.Get();
    const Engine::UI::UiRect* parent = containerArea.Get();
    return area != nullptr && parent != nullptr && area->GetGameObject()->ActiveSelf() &&
           area->GetTransform()->Parent() == parent;
}

void StorePopup::AddListeners() {
    PopupBase::AddListeners();
    Subscribe(Signals::Get<UI::Common::RequestStorePopupClose>(), &StorePopup::OnRequestStorePopupClose);
}

void StorePopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // The properties are read without a null check, so an opening has to come with them.
    const StorePopupProps& properties = *Properties();
    const bool hasCaller = properties.callerScreen != ScreenId::None;
    // For example CurrencyPanel becomes `currency_panel`. The custom name counts only when the
    // caller is None.
    screenName_ = hasCaller ? ::Common::Extensions::ToSnakeCaseString(properties.callerScreen)
                            : properties.customScreenName;
    if (storeArea_.Get() == nullptr) storeArea_ = FindArea();
    // Shown elsewhere (the store page holds it), the area stays there: a show request would be refused.
    const StoreArea* area = storeArea_.Get();
    // An area that was not found is requested as well as a hidden one, since the search may have
    // run before it was made.
    if (area == nullptr || !area->GetGameObject()->ActiveSelf())
        Signals::Get<UI::Common::RequestIndependentUIShow>().Dispatch(
            std::string(StoreArea::TemplateName),
            std::make_shared<StoreAreaProperties>(properties.PurchaseAction, containerArea.Get(),
                                                  screenName_));
    PondmetricsEventHelper::SendClickEventWithButtonNameAndScreenName(screenName_, kClickButtonName);
    // Looks again after the request, because the area may now be among the children although the
    // search above found nothing.
    if (storeArea_.Get() == nullptr) storeArea_ = GetGameObject()->GetComponentInChildren<StoreArea>(true);
    OpenAnimate();
    Signals::Get<::Common::RequestHideBanner>().Dispatch();
}

void StorePopup::On_UIClose() {
    PopupBase::On_UIClose();
    // The opening animation may still be running when the popup closes.
    sequence_.Kill();
    Signals::Get<::Common::RequestShowBanner>().Dispatch();
    // An area shown elsewhere is not this popup's to hide.
    if (HoldsArea())
        Signals::Get<UI::Common::RequestIndependentUIHide>().Dispatch(std::string(StoreArea::TemplateName));
}

StoreArea* StorePopup::FindArea() {
    Engine::GameObject* tagged = Engine::GameObject::FindWithTag(StoreArea::Tag);
    return tagged != nullptr ? tagged->GetComponent<StoreArea>() : nullptr;
}

void StorePopup::OnCloseClicked() {
    CloseAnimate();
}

// The request goes to any listening popup, so one without properties, or one opened to stay after
// purchases, ignores it.
void StorePopup::OnRequestStorePopupClose() {
    if (Properties() != nullptr && Properties()->shouldCloseAfterPurchase) UI_Close();
}

void StorePopup::OpenAnimate() {
    sequence_.Kill();
    Engine::UI::UiRect* button = closeButton.Get() != nullptr ? closeButton.Get()->RectTransform() : nullptr;
    if (button == nullptr) return;
    // Starts from the hidden height each time, since the last closing left the button elsewhere.
    // It waits 0.05 s and slides from -70 to -178 in 0.25 s, so it rests after 0.3 s.
    button->SetAnchoredPosition({button->AnchoredPosition().x, CloseButtonHiddenY});
    sequence_ = Engine::Tweens::Sequence().At(
        kOpenCloseButtonDelay,
        Engine::UiTweens::AnchorPosY(*button, CloseButtonShownY, kOpenCloseButtonSeconds)
            .SetEase(Engine::Ease::OutBack));
    sequence_.LinkTo(*this);
}

void StorePopup::CloseAnimate() {
    // A tap during the opening would otherwise leave two tweens writing the same position.
    sequence_.Kill();
    // Without an area of its own (the store page holds it) there is nothing to wait for.
    if (!HoldsArea()) {
        UI_Close();
        return;
    }
    if (Engine::UI::UiRect* button =
            closeButton.Get() != nullptr ? closeButton.Get()->RectTransform() : nullptr) {
        sequence_ = Engine::Tweens::Sequence().Then(
            Engine::UiTweens::AnchorPosY(*button, CloseButtonClosedY, kCloseCloseButtonSeconds));
        sequence_.LinkTo(*this);
    }
    // The area can outlive the popup, so its callback holds a weak reference and does nothing if
    // the popup is gone. The button's slide is not waited for; the area's animation decides when
    // the popup closes.
    const Engine::WeakRef<StorePopup> self(this);
    storeArea_.Get()->CloseAnimate([self] {
        if (StorePopup* popup = self.Get()) popup->UI_Close();
    });
}

}  // namespace UI::Popups::Store
