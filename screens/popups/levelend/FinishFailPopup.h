#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "screens/popups/levelend/AFinishFailPopup.h"

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace UI::Currency {
class CurrencyWidget;
}  // namespace UI::Currency

namespace UI::Popups::LevelFail {

class BannerOfferUIController;
class FinishFailCoinPlayOnSubPanel;
class FinishFailHomeRetrySubPanel;

// Opens over a pre-failed level: keep playing for gold, an ad or an offer pack, or let the level go
// (after the warnings) and then go home or retry. It has no close control: closed without one of its
// ways, the pre-failed level would have no way on.
class FinishFailPopup : public AFinishFailPopup {
public:
    static constexpr std::string_view TemplateName = "FinishFailPopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::UI::UiRect> panelTransform;
    Engine::WeakRef<FinishFailCoinPlayOnSubPanel> coinPlayOnSubPanelSubPanel;
    Engine::WeakRef<FinishFailHomeRetrySubPanel> homeRetrySubPanel;
    Engine::WeakRef<Currency::CurrencyWidget> currencyWidget;
    Engine::WeakRef<BannerOfferUIController> bannerOfferUIController;
    float noBannerPanelYPosition = 125.0f;

    Engine::Vector2 DefaultPanelPosition() const { return defaultPanelPosition_; }

protected:
    void Awake() override;
    void On_UIOpen() override;
    void On_UIClose() override;
    void OnBannerStateUpdated(bool isActive) override;

private:
    void OnRequestFailCompletely();
    void OnRequestKeepPlaying();

    Engine::Vector2 defaultPanelPosition_;
};

}  // namespace UI::Popups::LevelFail
