#pragma once

#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace UI::Placeholders {

// The strip of the bottom banner ad, until its screen is built; the frame keeps it as its BannerPanel.
class BannerPanel : public PlaceholderPanel, public Vantor::UIFramework::IFramePanel {
public:
    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::BannerPanel;
    }
};

}  // namespace UI::Placeholders
