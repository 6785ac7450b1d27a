/*
 * Stores the panel arguments in plain fields, with no checks in the setters. A fresh object leaves
 * the choice of container to the panel itself until suppression is switched on.
 */
#pragma once

#include "ui/framework/properties/IPanelProperties.h"

namespace Vantor::UIFramework {

// Base of every panel's properties; the priority is the template's unless the caller suppresses it.
class PanelProperties : public IPanelProperties {
public:
    static constexpr std::string_view FullName = "Vantor.UIFramework.PanelProperties";

    // Returns this class's name, so a derived class with its own FullName must override it too.
    std::string_view FullTypeName() const override { return FullName; }

    ::UI::ScreenId ScreenId() const override { return screenId_; }
    void SetScreenId(::UI::ScreenId id) override { screenId_ = id; }
    bool SuppressPrefabProperties() const override { return suppressPrefabProperties_; }
    void SetSuppressPrefabProperties(bool suppress) override { suppressPrefabProperties_ = suppress; }

    PanelPriority Priority() const override { return priority_; }
    void SetPriority(PanelPriority priority) override { priority_ = priority; }

private:
    // Setting this alone does not move a panel; suppression must be on as well.
    PanelPriority priority_ = PanelPriority::None;
    ::UI::ScreenId screenId_ = ::UI::ScreenId::None;
    bool suppressPrefabProperties_ = false;
};

}  // namespace Vantor::UIFramework
