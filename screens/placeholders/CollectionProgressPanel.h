#pragma once

#include "screens/placeholders/PlaceholderPanel.h"
#include "ui/framework/IFramePanel.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {

// The progress of the current collection, shown in every state, until its screen is built; the frame
// keeps it as its CollectionProgressPanel.
class CollectionProgressPanel : public ::UI::Placeholders::PlaceholderPanel,
                                public Vantor::UIFramework::IFramePanel {
public:
    Vantor::UIFramework::FramePanelKind FramePanel() const override {
        return Vantor::UIFramework::FramePanelKind::CollectionProgressPanel;
    }
};

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem::UI
