/*
 * Keeps the settings a window is shown with as plain values behind a virtual interface, so the
 * code that shows windows need not know the concrete class. The constructor picks the starting
 * values, and the setters overwrite them later without checks or notifications. A derived class
 * can add its own type name by overriding FullTypeName.
 */
#pragma once

#include "ui/framework/properties/IWindowProperties.h"

namespace Vantor::UIFramework {

// Base of every window's properties. The first four values are the template's; a caller's object takes
// them over when shown unless it suppresses them.
class WindowProperties : public IWindowProperties {
public:
    // Statics are not virtual: a derived class that declares its own FullName must override
    // FullTypeName too, or it still reports this name.
    static constexpr std::string_view FullName = "Vantor.UIFramework.WindowProperties";

    WindowProperties() = default;
    explicit WindowProperties(bool suppressPrefabProperties);
    WindowProperties(UIFramework::WindowPriority priority, bool hideOnForegroundLost,
                     bool suppressPrefabProperties);

    std::string_view FullTypeName() const override { return FullName; }

    ::UI::ScreenId ScreenId() const override { return screenId_; }
    void SetScreenId(::UI::ScreenId id) override { screenId_ = id; }
    bool SuppressPrefabProperties() const override { return suppressPrefabProperties_; }
    void SetSuppressPrefabProperties(bool suppress) override { suppressPrefabProperties_ = suppress; }

    UIFramework::WindowPriority WindowQueuePriority() const override { return windowQueuePriority_; }
    void SetWindowQueuePriority(UIFramework::WindowPriority priority) override {
        windowQueuePriority_ = priority;
    }
    bool HideOnForegroundLost() const override { return hideOnForegroundLost_; }
    void SetHideOnForegroundLost(bool hide) override { hideOnForegroundLost_ = hide; }
    bool IsPopup() const override { return isPopup_; }
    void SetIsPopup(bool isPopup) override { isPopup_ = isPopup; }
    bool IsDarkenBackgroundActive() const override { return isDarkenBackgroundActive_; }
    void SetIsDarkenBackgroundActive(bool active) override { isDarkenBackgroundActive_ = active; }

private:
    // WindowProperties() leaves this true but WindowProperties(false) makes it false, so the two
    // are not interchangeable.
    bool hideOnForegroundLost_ = true;
    UIFramework::WindowPriority windowQueuePriority_ = UIFramework::WindowPriority::ForceForeground;
    bool isPopup_ = false;
    bool isDarkenBackgroundActive_ = true;
    ::UI::ScreenId screenId_ = ::UI::ScreenId::None;
    bool suppressPrefabProperties_ = false;
};

}  // namespace Vantor::UIFramework
