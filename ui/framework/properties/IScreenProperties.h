#pragma once

#include <string_view>

#include "ui/framework/ScreenId.h"

namespace Vantor::UIFramework {

// A screen's arguments. Every properties class names itself with `static constexpr std::string_view
// FullName` and returns it from FullTypeName, so that a refusal can say which type came instead of which.
class IScreenProperties {
public:
    static constexpr std::string_view FullName = "Vantor.UIFramework.IScreenProperties";

    virtual ~IScreenProperties() = default;

    virtual std::string_view FullTypeName() const = 0;

    virtual ::UI::ScreenId ScreenId() const = 0;
    virtual void SetScreenId(::UI::ScreenId id) = 0;
    // True: the caller's values stand; false: the template's replace them when the screen is shown.
    virtual bool SuppressPrefabProperties() const = 0;
    virtual void SetSuppressPrefabProperties(bool suppress) = 0;
};

}  // namespace Vantor::UIFramework
