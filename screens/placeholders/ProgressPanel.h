#pragma once

#include <string>
#include <vector>

#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace UI::Placeholders {

// The home screen's level-win progress bar, until its screen is built ("Daily features"); the frame
// keeps it as its ProgressPanel. It has no view to animate: the home screen's animation calls are
// recorded in order, e.g. "DOFade(1, 0.2, 0)", "OpenAnimate", "CloseAnimate".
class ProgressPanel : public PlaceholderPanel, public Vantor::UIFramework::IFramePanel {
public:
    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::ProgressPanel;
    }

    void DOFade(float endValue, float duration, float fromValue);
    void OpenAnimate();
    void CloseAnimate();

    const std::vector<std::string>& Animations() const { return animations_; }

private:
    std::vector<std::string> animations_;
};

}  // namespace UI::Placeholders
