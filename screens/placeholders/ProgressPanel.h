#pragma once

#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace UI::Placeholders {

// The home screen's level-win progress bar, until its screen is built; the frame keeps it as its
// ProgressPanel.
class ProgressPanel : public PlaceholderPanel, public Vantor::UIFramework::IFramePanel {
public:
    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::ProgressPanel;
    }
};

}  // namespace UI::Placeholders
