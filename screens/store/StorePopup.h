#pragma once

#include <string>
#include <string_view>

#include "engine/objects/WeakRef.h"
#include "engine/tween/TweenSequence.h"
#include "screens/store/StorePopupProps.h"
#include "ui/popups/PopupBase.h"

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace UI::Popups::Store {

class StoreArea;

// The store over any screen: it shows the one store area inside itself, hides the banner while open,
// and closes after a purchase when its properties ask for it. The close button waits for the close
// animations. While the store page holds the area the popup opens without it, closes at once and
// leaves the page's area alone.
class StorePopup : public PopupBase<StorePopupProps> {
public:
    static constexpr std::string_view TemplateName = "StorePopup";
    static constexpr float CloseButtonHiddenY = -70.0f;
    static constexpr float CloseButtonShownY = -178.0f;
    static constexpr float CloseButtonClosedY = 135.0f;

    // The parent the area is shown under (set by the template builder).
    Engine::WeakRef<Engine::UI::UiRect> containerArea;

    // The screen name of the current opening: the caller screen's in snake case, else the custom name.
    const std::string& ScreenName() const { return screenName_; }
    // The area, once found among the children; null before the first opening.
    StoreArea* Area() const { return storeArea_.Get(); }
    // Whether this opening holds the area (its show was not refused).
    bool HoldsArea() const;

protected:
    void AddListeners() override;
    void On_UIOpen() override;
    void On_UIClose() override;
    void OnCloseClicked() override;

private:
    // The one store area, wherever it is shown; null before the screen manager made it.
    static StoreArea* FindArea();
    void OnRequestStorePopupClose();
    void OpenAnimate();
    void CloseAnimate();

    std::string screenName_;
    Engine::WeakRef<StoreArea> storeArea_;
    Engine::TweenSequence sequence_;
};

}  // namespace UI::Popups::Store
