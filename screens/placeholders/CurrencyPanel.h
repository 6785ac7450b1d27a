#pragma once

#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace UI::Placeholders {

// The main menu's currency bar (gold and lives), until its screen is built; the frame keeps it as its
// CurrencyPanel.
class CurrencyPanel : public PlaceholderPanel, public Vantor::UIFramework::IFramePanel {
public:
    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::CurrencyPanel;
    }
};

}  // namespace UI::Placeholders
