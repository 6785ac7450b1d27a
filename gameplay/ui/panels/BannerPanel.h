#pragma once

#include "gameplay/ui/panels/BannerHeights.h"
#include "ui/framework/IFramePanel.h"
#include "ui/framework/controllers/APanelController.h"

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace GameSystem::RevovaZevuvi::UI {

// The strip that the bottom banner ad is drawn over, with the button that opens the no-ads offer. The
// UI manager shows it while a banner is shown; the frame keeps it as its BannerPanel, and the gameplay
// window takes its height as the map's bottom margin then. Its height follows the orientation.
class BannerPanel : public Vantor::UIFramework::APanelController<>, public Vantor::UIFramework::IFramePanel {
public:
    Engine::UI::UiRect* rect = nullptr;
    ::UI::Buttons::CustomButton* noAdsButton = nullptr;
    float portraitHeight = BannerHeights::Portrait;
    float landscapeHeight = BannerHeights::Landscape;

    // "BannerPanel": a strip along the bottom of its parent with its "NoAdsButton", priority None.
    static BannerPanel* Build(Engine::Transform* parent, float portrait, float landscape);

    float Height() const;

    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::BannerPanel;
    }

protected:
    void Awake() override;

private:
    void UpdateSize();
    void OnNoAdsClicked();
    void OnEnqueueMenuActivated(bool active);
};

}  // namespace GameSystem::RevovaZevuvi::UI
