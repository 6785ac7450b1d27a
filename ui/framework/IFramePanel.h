#pragma once

namespace Vantor::UIFramework {

// The four HUD panels the frame keeps a reference to once they are registered.
enum class FramePanelKind { CollectionProgressPanel, ProgressPanel, BannerPanel, CurrencyPanel };

// Implemented by the classes CollectionProgressPanel, ProgressPanel, BannerPanel and CurrencyPanel (and so
// by their subclasses), which live beside their features; the frame recognises them by it.
class IFramePanel {
public:
    virtual ~IFramePanel() = default;
    virtual FramePanelKind FramePanel() const = 0;
};

}  // namespace Vantor::UIFramework
